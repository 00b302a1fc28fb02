// Signing in, registering and resetting a password: which fields there are, what they must hold, and what is sent.
#pragma once

#include "panel/session/account_records.h"
#include "ui_kit/screen_model.h"

namespace veltora {

class AuthModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Mode mode MEMBER m_mode NOTIFY changed)
    /// Without a usable site configuration nothing can be sent, and only the switch back to signing in works.
    Q_PROPERTY(bool notConfigured MEMBER m_notConfigured NOTIFY changed)
    Q_PROPERTY(bool isBusy MEMBER m_isBusy NOTIFY changed)
    Q_PROPERTY(bool isSendingCode MEMBER m_isSendingCode NOTIFY changed)

    Q_PROPERTY(QString email MEMBER m_email NOTIFY changed)
    Q_PROPERTY(QString selectedEmailSuffix MEMBER m_suffix NOTIFY changed)
    Q_PROPERTY(QString emailCode MEMBER m_emailCode NOTIFY changed)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY changed)
    Q_PROPERTY(QString confirmation MEMBER m_confirmation NOTIFY changed)
    Q_PROPERTY(QString inviteCode MEMBER m_inviteCode NOTIFY changed)
    /// By the name of a field's property, as of the last check.
    Q_PROPERTY(QVariantMap errors MEMBER m_errors NOTIFY changed)

    Q_PROPERTY(bool usesSuffixPicker READ usesSuffixPicker NOTIFY changed)
    Q_PROPERTY(bool needsEmailCode READ needsEmailCode NOTIFY changed)
    Q_PROPERTY(bool needsBrowserVerification READ needsBrowserVerification NOTIFY changed)
    Q_PROPERTY(bool inviteRequired READ inviteRequired NOTIFY changed)
    Q_PROPERTY(bool registrationOpen READ registrationOpen NOTIFY changed)
    Q_PROPERTY(bool hasTerms READ hasTerms NOTIFY changed)
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY changed)

public:
    enum Mode { Login, Register, Reset };
    Q_ENUM(Mode)

    bool usesSuffixPicker() const { return m_mode == Register && !m_guest.emailWhitelistSuffixes.isEmpty(); }
    bool needsEmailCode() const { return m_mode == Reset || (m_mode == Register && m_guest.emailVerify); }
    bool needsBrowserVerification() const { return m_mode != Login && m_guest.captcha; }
    bool inviteRequired() const { return m_mode == Register && m_guest.inviteForce; }
    bool registrationOpen() const { return m_guest.registrationOpen; }
    bool hasTerms() const { return m_mode == Register && !m_guest.tosUrl.isEmpty(); }
    QString logoUrl() const { return m_guest.logoUrl; }

    Q_INVOKABLE void switchAuthMode(veltora::AuthModel::Mode target);
    Q_INVOKABLE void submitAuthForm();
    Q_INVOKABLE void requestEmailCode();
    Q_INVOKABLE void chooseSuffix() { run(askForSuffix()); }
    Q_INVOKABLE void openTerms();
    /// Continues on the panel's web site, for a site that asks for a browser check.
    Q_INVOKABLE void openPanelWebAuth();

private:
    void start() override;
    void updateGuestConfig();
    /// A whole address typed with a listed domain selects that domain and leaves its local part in the field.
    bool takeAllowedDomain();
    QString composedEmail() const;
    bool hasValidEmail() const;
    bool checkFields();
    Task<> submit();
    Task<> sendCode();
    Task<> askForSuffix();
    Task<> continueOnWeb(QString startUrl, QString baseUrl);

    GuestConfig m_guest;
    Mode m_mode = Login;
    bool m_notConfigured = false;
    bool m_isBusy = false;
    bool m_isSendingCode = false;
    QString m_email;
    QString m_suffix;
    QString m_emailCode;
    QString m_password;
    QString m_confirmation;
    QString m_inviteCode;
    QVariantMap m_errors;
};

} // namespace veltora
