/*
 * Holds the form for signing in, registering and resetting a password, and sends it through the
 * account session notifier. The mode and the site's guest configuration decide together which
 * fields count, so both must be up to date before a check. When registering on a site that lists
 * its email domains, the address is kept in two parts, the typed text and the chosen domain, which
 * composedEmail joins again for checking and sending. A submit first splits a whole address, then
 * checks all fields, and only then starts the task.
 */
#include "panel/auth/auth_model.h"

#include "l10n/messages.h"
#include "panel/service/service_center.h"
#include "panel/session/account_session.h"
#include "panel/site/site_bootstrap.h"
#include "state/navigation.h"
#include "ui_kit/dialogs/dialogs.h"

#include <QRegularExpression>

namespace veltora {

void AuthModel::switchAuthMode(Mode target) {
    if (target == m_mode || (m_notConfigured && target != Login)) {
        return;
    }
    // Composed while the old mode still holds, because the domain is joined on only when
    // registering. A typed "ann" thus goes along to signing in as a whole address.
    m_email = composedEmail();
    m_password = m_confirmation = m_emailCode = m_inviteCode = QString();
    m_errors.clear();
    m_mode = target;
    // This needs the new mode. On turning to registration, a whole address with a listed domain is
    // split, and one with another domain is cleared, as the field then takes only the local part.
    if (!takeAllowedDomain() && usesSuffixPicker() && m_email.contains('@')) {
        m_email.clear();
    }
    emit changed();
}

void AuthModel::submitAuthForm() {
    if (m_isBusy || m_notConfigured) {
        return;
    }
    // Must come before the check, which refuses any address that still contains an @ while the
    // domains are listed.
    takeAllowedDomain();
    if (checkFields()) {
        runExclusively(m_isBusy, [this] { return submit(); });
    }
}

void AuthModel::requestEmailCode() {
    if (m_notConfigured) {
        return;
    }
    takeAllowedDomain();
    if (hasValidEmail()) {
        runExclusively(m_isSendingCode, [this] { return sendCode(); });
    } else {
        // Records the email error for the form to show, and those of the other fields with it.
        checkFields();
    }
}

void AuthModel::openTerms() {
    run(openExternalLinkConfirmed(this, m_guest.tosUrl));
}

void AuthModel::openPanelWebAuth() {
    if (m_notConfigured) {
        return;
    }
    const auto site = container().read(panelSiteConfigProvider);
    const QString base = !m_guest.appUrl.isEmpty()      ? m_guest.appUrl
                         : !site->panelWebUrl.isEmpty() ? site->panelWebUrl
                                                        : site->apiBaseUrl;
    QString start = base;
    // All trailing slashes go, so that the route's own slash is the only one between the two. The
    // base itself is passed on uncut.
    while (start.endsWith('/')) {
        start.chop(1);
    }
    start += m_mode == Login ? "/#/login" : m_mode == Register ? "/#/register" : "/#/forget";
    run(continueOnWeb(start, base));
}

Task<> AuthModel::continueOnWeb(QString startUrl, QString baseUrl) {
    co_await openServiceCenter(this, {.startUrl = startUrl, .baseUrl = baseUrl, .title = messages::serviceCenter()});
    // The session is loaded again once the web page has ended, because the user may have changed
    // the account there.
    co_await container().read(accountSessionNotifierProvider).reload();
}

void AuthModel::start() {
    listen(accountSessionProvider, [this] { updateGuestConfig(); });
    updateGuestConfig();
}

void AuthModel::updateGuestConfig() {
    // Without session data the last known configuration stays in use.
    if (const auto session = container().read(accountSessionProvider).data) {
        m_guest = session->guestConfig;
        // A chosen domain survives as long as the new list has it. Otherwise the first one is
        // taken, or an empty text when the list is empty.
        if (!m_guest.emailWhitelistSuffixes.contains(m_suffix)) {
            m_suffix = m_guest.emailWhitelistSuffixes.value(0);
        }
        emit changed();
    }
}

bool AuthModel::takeAllowedDomain() {
    const QString typed = m_email.trimmed();
    // Everything after the first @ in lower case, since the list is searched case-sensitively: a
    // typed MAIL.TEST finds mail.test. The local part keeps its case.
    const QString domain = typed.section('@', 1).toLower();
    if (!usesSuffixPicker() || !typed.contains('@') || !m_guest.emailWhitelistSuffixes.contains(domain)) {
        return false;
    }
    m_suffix = domain;
    m_email = typed.section('@', 0, 0);
    emit changed();
    return true;
}

QString AuthModel::composedEmail() const {
    const QString typed = m_email.trimmed();
    // Only a local part gets the chosen domain: a whole address would get a second one.
    const bool takesSuffix = usesSuffixPicker() && !typed.isEmpty() && !typed.contains('@') && !m_suffix.isEmpty();
    return takesSuffix ? typed + '@' + m_suffix : typed;
}

bool AuthModel::hasValidEmail() const {
    static const QRegularExpression pattern(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
    // With the domains listed, a whole address that is left here has a domain off the list.
    const bool isOffTheList = usesSuffixPicker() && m_email.contains('@');
    return !isOffTheList && pattern.match(composedEmail()).hasMatch();
}

bool AuthModel::checkFields() {
    m_errors.clear();
    const auto refuse = [this](const char* field, bool isWrong, const QString& reason) {
        if (isWrong) {
            m_errors[field] = reason;
        }
    };
    refuse("email", !hasValidEmail(), messages::emailRequired());
    refuse("emailCode", needsEmailCode() && m_emailCode.trimmed().isEmpty(), messages::fieldRequired());
    // This holds in every mode, signing in included. Blanks count, as the password is sent
    // untrimmed.
    refuse("password", m_password.size() < 8, messages::passwordAtLeastEight());
    refuse("confirmation", m_mode == Register && m_confirmation != m_password, messages::passwordsDoNotMatch());
    refuse("inviteCode", inviteRequired() && m_inviteCode.trimmed().isEmpty(), messages::fieldRequired());
    emit changed();
    return m_errors.isEmpty();
}

Task<> AuthModel::submit() {
    AccountSessionNotifier& account = container().read(accountSessionNotifierProvider);
    if (m_mode == Reset) {
        co_await account.requestPasswordReset(composedEmail(), m_emailCode.trimmed(), m_password);
        showMessage(messages::passwordResetSuccess());
        // A reset does not sign in. The switch empties the password and code fields but keeps the
        // address for signing in.
        switchAuthMode(Login);
        co_return;
    }
    // Only the chosen call is made. The confirmation is not sent, having served its purpose in
    // checkFields.
    co_await (m_mode == Login ? account.signInAccount(composedEmail(), m_password)
                              : account.registerAccount(composedEmail(), m_password, m_emailCode.trimmed(),
                                                        m_inviteCode.trimmed()));
    container().set(currentPageLabelProvider, PageLabel::dashboard);
}

Task<> AuthModel::sendCode() {
    co_await container().read(accountSessionNotifierProvider).sendEmailCode(composedEmail());
    showMessage(messages::verificationCodeSent());
}

Task<> AuthModel::askForSuffix() {
    // A copy, because a session change may replace the configuration while the dialog is open, and
    // the chosen index must refer to the list that was shown.
    const QStringList suffixes = m_guest.emailWhitelistSuffixes;
    const QStringList labels = mapped(suffixes, [](const QString& suffix) { return QString('@' + suffix); });
    if (const auto chosen =
            co_await showOptionsDialog(this, messages::email(), labels, static_cast<int>(suffixes.indexOf(m_suffix)))) {
        m_suffix = suffixes[*chosen];
        emit changed();
    }
}

} // namespace veltora
