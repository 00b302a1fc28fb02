/*
 * Runs the updates that nobody asks for. `armProfileAutoUpdateTimer` and `runProfilePass` call
 * each other in turn and so form an endless cycle, while `runDeferredStartTasks` starts the
 * subscription sync and the delayed checks side by side. Failures of the sync and of the delayed
 * checks end in the log, and the sync also tells the user.
 */
#include "state/managers/update_scheduler.h"

#include "base/log.h"
#include "l10n/messages.h"
#include "state/actions/common_action.h"
#include "state/profiles/profile_store.h"
#include "state/services.h"
#include "state/settings.h"
#include "state/user_interface.h"

namespace veltora {
namespace {

// Turns a failure into a log line, so that the caller goes on to its next step. Both arguments are
// held by value for as long as the task runs.
Task<> loggingFailure(QString failure, Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        writeLog(failure, error);
    }
}

} // namespace

const State<AccountSource*> accountSourceProvider{"accountSourceProvider", nullptr};

// The member holds the handle of the one pending timer.
void UpdateScheduler::armProfileAutoUpdateTimer() {
    m_profileTimer = m_container.read(clockProvider).after(20min, [this] { spawn(runProfilePass()); });
}

void UpdateScheduler::runDeferredStartTasks() {
    // `exchange` returns the old flag: false on the first call, which starts the sync, and true
    // from then on. The delayed checks below start on each call.
    if (!std::exchange(m_deferredTasksStarted, true)) {
        spawn(coldStartSubscriptionSync());
    }
    spawn(runDeferredUpdateTasks());
}

Task<> UpdateScheduler::runProfilePass() {
    // Re-arms on every way out, an exception included; otherwise one failed pass would end the
    // cycle. A pass from 12:00 to 12:03 is followed by one at 12:23.
    const auto rearm = finally(this, [this] { armProfileAutoUpdateTimer(); });
    co_await m_container.read(profilesActionProvider).autoUpdateProfiles();
}

Task<> UpdateScheduler::coldStartSubscriptionSync() {
    UserInterface& user = m_container.read(userInterfaceProvider);
    // Declared outside the `try`, because the handler asks its cancel token why the import ended.
    std::optional<SubscriptionImport> request;
    try {
        AccountSource* account = m_container.read(accountSourceProvider);
        request = account != nullptr ? co_await account->signedInSubscription() : std::nullopt;
        if (request && !request->url.trimmed().isEmpty()) {
            request->markUpdating = MarkUpdating::no;
            request->deduplicate = true;
            user.showMessage(messages::autoUpdatingSubscription());
            co_await m_container.read(profilesActionProvider).importSubscriptionUrl(*request);
            // An import can also return normally after a cancellation; then no success is
            // announced.
            if (!request->cancelToken.reason()) {
                user.showMessage(messages::subscriptionUpdateSucceeded());
            }
        }
    } catch (const std::exception& error) {
        // An account that has signed out meanwhile is told nothing more.
        if (request && request->cancelToken.reason()) {
            writeLog("Cold-start subscription sync ended with the sign-out");
        } else {
            writeLog("Cold-start subscription sync failed", error);
            const bool isRefused = dynamic_cast<const ProfileRefused*>(&error) != nullptr;
            user.showMessage(isRefused ? messages::profileRefused(errorText(error))
                                       : messages::subscriptionUpdateFailed());
        }
    }
}

// A failed profile update does not keep the version check from running. The setting is read only
// after the wait and the update, so a change made meanwhile still counts.
Task<> UpdateScheduler::runDeferredUpdateTasks() {
    co_await m_container.read(clockProvider).delay(10s);
    co_await loggingFailure("Deferred profile update failed",
                            m_container.read(profilesActionProvider).autoUpdateProfiles());
    if (m_container.read(appSettingProvider).autoCheckUpdate) {
        co_await loggingFailure("Deferred application update check failed",
                                m_container.read(commonActionProvider).checkForUpdateAndTell(UpdateCheck::automatic));
    }
}

} // namespace veltora
