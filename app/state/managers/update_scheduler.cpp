#include "state/managers/update_scheduler.h"

#include "base/log.h"
#include "l10n/messages.h"
#include "state/actions/common_action.h"
#include "state/services.h"
#include "state/settings.h"
#include "state/user_interface.h"

namespace veltora {
namespace {

Task<> loggingFailure(QString prefix, Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        writeLog(prefix + errorText(error), LogLevel::warning);
    }
}

} // namespace

const State<AccountSource*> accountSourceProvider{"accountSourceProvider", nullptr};

void UpdateScheduler::armProfileAutoUpdateTimer() {
    m_profileTimer = m_container.read(clockProvider).after(20min, [this] { spawn(runProfilePass()); });
}

void UpdateScheduler::runDeferredStartTasks() {
    if (!std::exchange(m_deferredTasksStarted, true)) {
        spawn(coldStartSubscriptionSync());
    }
    spawn(runDeferredUpdateTasks());
}

Task<> UpdateScheduler::runProfilePass() {
    const auto rearm = finally(this, [this] { armProfileAutoUpdateTimer(); });
    co_await m_container.read(profilesActionProvider).autoUpdateProfiles();
}

Task<> UpdateScheduler::coldStartSubscriptionSync() {
    UserInterface& user = m_container.read(userInterfaceProvider);
    try {
        AccountSource* account = m_container.read(accountSourceProvider);
        auto request = account != nullptr ? co_await account->signedInSubscription() : std::nullopt;
        if (request && !request->url.trimmed().isEmpty()) {
            request->markUpdating = MarkUpdating::no;
            request->deduplicate = true;
            user.showMessage(messages::autoUpdatingSubscription());
            co_await m_container.read(profilesActionProvider).importSubscriptionUrl(*request);
            user.showMessage(messages::subscriptionUpdateSucceeded());
        }
    } catch (const std::exception& error) {
        writeLog("Cold-start subscription sync failed: " + errorText(error), LogLevel::warning);
        user.showMessage(messages::subscriptionUpdateFailed());
    }
}

Task<> UpdateScheduler::runDeferredUpdateTasks() {
    co_await m_container.read(clockProvider).delay(10s);
    co_await loggingFailure("Deferred profile update failed: ",
                            m_container.read(profilesActionProvider).autoUpdateProfiles());
    if (m_container.read(appSettingProvider).autoCheckUpdate) {
        co_await loggingFailure("Deferred application update check failed: ",
                                m_container.read(commonActionProvider).checkForUpdateAndTell(UpdateCheck::automatic));
    }
}

} // namespace veltora
