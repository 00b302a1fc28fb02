#include "panel/settings/account_settings_model.h"

#include "base/log.h"
#include "l10n/messages.h"
#include "state/user_interface.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/navigation.h"

#include <QJSValue>

namespace veltora {
namespace {

// These are the program's rather than the page's, so that the user learns how they ended though the page has
// closed meanwhile.

/// Sends the switches' values until the panel has the last ones asked for.
Task<> saveAndTell(Container* container, std::shared_ptr<ReminderRequests> requests) {
    requests->isSaving = true;
    const auto lower = qScopeGuard([&] { requests->isSaving = false; });
    std::optional<std::pair<bool, bool>> sent;
    try {
        while (requests->asked && requests->asked != sent) {
            sent = requests->asked;
            co_await container->read(accountSessionNotifierProvider).saveReminderSettings(sent->first, sent->second);
        }
    } catch (const std::exception&) {
        requests->asked.reset(); // The switches go back to what the panel has.
        throw;
    }
    container->read(userInterfaceProvider).showMessage(messages::reminderSettingsSaved());
}

Task<> changeAndTell(Container* container, QString newPassword, QString oldPassword) {
    co_await container->read(accountSessionNotifierProvider).changeAccountPassword(newPassword, oldPassword);
    container->read(userInterfaceProvider).showMessage(messages::passwordChanged());
}

Task<> resetAndTell(Container* container) {
    co_await container->read(accountSessionNotifierProvider).regenerateSubscriptionUrl();
    container->read(userInterfaceProvider).showMessage(messages::subscriptionUrlReset());
}

} // namespace

QString passwordChangeError(const QString& oldPassword, const QString& newPassword, const QString& confirmation) {
    constexpr qsizetype shortest = 8;
    if (oldPassword.isEmpty() || newPassword.size() < shortest) {
        return messages::passwordAtLeastEight();
    }
    return newPassword != confirmation ? messages::passwordsDoNotMatch() : QString();
}

QString AccountSettingsModel::createdAt() const {
    const auto info = user();
    return info && info->createdAt ? logTimestampText(*info->createdAt) : QString();
}

QString AccountSettingsModel::lastLoginAt() const {
    const auto info = user();
    return info && info->lastLoginAt ? logTimestampText(*info->lastLoginAt) : QString();
}

void AccountSettingsModel::applyReminderChange(bool remindExpire, bool remindTraffic) {
    m_reminders->asked = {remindExpire, remindTraffic};
    emit changed();
    // One save at a time, each with the latest values: two at once could reach the panel in either order.
    if (!m_reminders->isSaving) {
        run(saveReminders());
    }
}

void AccountSettingsModel::start() {
    m_openedWith = container().read(accountSessionProvider).data.value_or(AccountSession()).user;
    listen(accountSessionProvider, [this] {
        if (!m_reminders->isSaving) {
            m_reminders->asked.reset();
        }
        emit changed();
    });
}

std::optional<PanelUserInfo> AccountSettingsModel::user() const {
    const auto session = container().read(accountSessionProvider).data;
    return session && session->user ? session->user : m_openedWith;
}

std::pair<bool, bool> AccountSettingsModel::reminders() const {
    if (m_reminders->asked) {
        return *m_reminders->asked;
    }
    const auto info = user();
    return info ? std::pair(info->remindExpire, info->remindTraffic) : std::pair(false, false);
}

Task<> AccountSettingsModel::saveReminders() {
    const auto show = finally(this, [this] { emit changed(); });
    co_await safeRun(&program(), saveAndTell(&program(), m_reminders));
}

Task<> AccountSettingsModel::changePassword() {
    const QVariant answer = co_await showAppDialog(
        this, {"Panel/settings/ChangePasswordDialog.qml", {{"settings", QVariant::fromValue<QObject*>(this)}}});
    const QVariantMap fields =
        answer.userType() == qMetaTypeId<QJSValue>() ? answer.value<QJSValue>().toVariant().toMap() : answer.toMap();
    if (fields.isEmpty()) {
        co_return;
    }
    co_await safeRun(&program(), changeAndTell(&program(), fields.value("newPassword").toString(),
                                               fields.value("oldPassword").toString()));
}

Task<> AccountSettingsModel::resetSubscriptionUrl() {
    const Confirmation question{.text = messages::resetSubscriptionConfirm(),
                                .title = messages::resetSubscriptionUrl(),
                                .confirmText = messages::confirm()};
    if (co_await showConfirmDialog(this, question) == true) {
        co_await safeRun(&program(), resetAndTell(&program()));
    }
}

} // namespace veltora
