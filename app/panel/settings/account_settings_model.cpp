#include "panel/settings/account_settings_model.h"

#include "base/log.h"
#include "l10n/messages.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/navigation.h"

#include <QJSValue>

namespace veltora {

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
    m_asked = {remindExpire, remindTraffic};
    emit changed();
    // One save at a time, each with the latest values: two at once could reach the panel in either order.
    if (!m_isSavingReminders) {
        run(saveReminders());
    }
}

void AccountSettingsModel::start() {
    m_openedWith = container().read(accountSessionProvider).data.value_or(AccountSession()).user;
    listen(accountSessionProvider, [this] {
        if (!m_isSavingReminders) {
            m_asked.reset();
        }
        emit changed();
    });
}

std::optional<PanelUserInfo> AccountSettingsModel::user() const {
    const auto session = container().read(accountSessionProvider).data;
    return session && session->user ? session->user : m_openedWith;
}

std::pair<bool, bool> AccountSettingsModel::reminders() const {
    if (m_asked) {
        return *m_asked;
    }
    const auto info = user();
    return info ? std::pair(info->remindExpire, info->remindTraffic) : std::pair(false, false);
}

Task<> AccountSettingsModel::saveReminders() {
    m_isSavingReminders = true;
    std::optional<std::pair<bool, bool>> sent;
    try {
        while (m_asked && m_asked != sent) {
            sent = m_asked;
            co_await container().read(accountSessionNotifierProvider).saveReminderSettings(sent->first, sent->second);
        }
    } catch (const std::exception&) {
        m_isSavingReminders = false;
        m_asked.reset(); // The switches go back to what the panel has.
        emit changed();
        throw;
    }
    m_isSavingReminders = false;
    showMessage(messages::reminderSettingsSaved());
}

Task<> AccountSettingsModel::changePassword() {
    const QVariant answer = co_await showAppDialog(
        this, {"Panel/settings/ChangePasswordDialog.qml", {{"settings", QVariant::fromValue<QObject*>(this)}}});
    const QVariantMap fields =
        answer.userType() == qMetaTypeId<QJSValue>() ? answer.value<QJSValue>().toVariant().toMap() : answer.toMap();
    if (fields.isEmpty()) {
        co_return;
    }
    co_await container()
        .read(accountSessionNotifierProvider)
        .changeAccountPassword(fields.value("newPassword").toString(), fields.value("oldPassword").toString());
    showMessage(messages::passwordChanged());
}

Task<> AccountSettingsModel::resetSubscriptionUrl() {
    const Confirmation question{.text = messages::resetSubscriptionConfirm(),
                                .title = messages::resetSubscriptionUrl(),
                                .confirmText = messages::confirm()};
    if (co_await showConfirmDialog(this, question) == true) {
        co_await container().read(accountSessionNotifierProvider).regenerateSubscriptionUrl();
        showMessage(messages::subscriptionUrlReset());
    }
}

} // namespace veltora
