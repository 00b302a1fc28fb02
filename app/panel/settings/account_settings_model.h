// The account's e-mail reminders, its password and its subscription address.
#pragma once

#include "panel/session/account_session.h"
#include "ui_kit/screen_model.h"

namespace veltora {

/// Why the password cannot be changed so; empty when it can.
QString passwordChangeError(const QString& oldPassword, const QString& newPassword, const QString& confirmation);

/// The switches' values asked for and not yet saved. Shared with the save, which may outlive the page.
struct ReminderRequests {
    /// What was asked last, shown until the session has it: a second switch must not send the first one's old value.
    std::optional<std::pair<bool, bool>> asked;
    bool isSaving = false;
};

class AccountSettingsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool remindExpire READ remindExpire NOTIFY changed)
    Q_PROPERTY(bool remindTraffic READ remindTraffic NOTIFY changed)
    /// Empty when the panel does not say.
    Q_PROPERTY(QString createdAt READ createdAt NOTIFY changed)
    Q_PROPERTY(QString lastLoginAt READ lastLoginAt NOTIFY changed)

public:
    bool remindExpire() const { return reminders().first; }
    bool remindTraffic() const { return reminders().second; }
    QString createdAt() const;
    QString lastLoginAt() const;

    Q_INVOKABLE void applyReminderChange(bool remindExpire, bool remindTraffic);
    Q_INVOKABLE void showChangePasswordDialog() { run(changePassword()); }
    Q_INVOKABLE void confirmSubscriptionUrlReset() { run(resetSubscriptionUrl()); }
    Q_INVOKABLE static QString passwordError(const QString& oldPassword, const QString& newPassword,
                                             const QString& confirmation) {
        return passwordChangeError(oldPassword, newPassword, confirmation);
    }

private:
    void start() override;
    /// The current session's, or else the one that the page was opened with.
    std::optional<PanelUserInfo> user() const;
    std::pair<bool, bool> reminders() const;
    Task<> saveReminders();
    Task<> changePassword();
    Task<> resetSubscriptionUrl();

    std::optional<PanelUserInfo> m_openedWith;
    std::shared_ptr<ReminderRequests> m_reminders = std::make_shared<ReminderRequests>();
};

} // namespace veltora
