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
    run(saveReminders(remindExpire, remindTraffic));
}

void AccountSettingsModel::start() {
    m_openedWith = container().read(accountSessionProvider).data.value_or(AccountSession()).user;
    listen(accountSessionProvider, [this] {
        if (m_savesRunning == 0) {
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

Task<> AccountSettingsModel::saveReminders(bool remindExpire, bool remindTraffic) {
    const int save = ++m_reminderSaves;
    ++m_savesRunning;
    std::exception_ptr failure;
    try {
        co_await container().read(accountSessionNotifierProvider).saveReminderSettings(remindExpire, remindTraffic);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    --m_savesRunning;
    if (failure && save == m_reminderSaves) {
        m_asked.reset(); // The switch goes back to what the panel has.
        emit changed();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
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
