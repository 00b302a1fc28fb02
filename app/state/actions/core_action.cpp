/*
 * Brings the core up in two steps, the process first and then its initialisation, and applies a
 * profile after a restart. Both restarts go through reconnect, which stops the core, connects it
 * and initialises it, and raises an error if the connection fails. They differ in what follows:
 * one applies the current profile or turns the run switch on, the other applies a given profile.
 * The connection status is shared through its provider.
 */
#include "state/actions/core_action.h"

#include "base/files.h"
#include "core/core_controller.h"
#include "core/geo_files.h"
#include "state/actions/proxies_action.h"
#include "state/actions/setup_action.h"
#include "state/layout.h"
#include "state/profiles/profiles.h"
#include "state/run_state.h"
#include "state/services.h"
#include "state/user_interface.h"

namespace veltora {

const Service<CoreAction> coreActionProvider{"coreActionProvider", makeService<CoreAction>};

Task<> CoreAction::connectCore() {
    m_container.set(coreStatusProvider, CoreStatus::connecting);
    // The result is the text of the failure; an empty one means that the process has started.
    const QString failure = co_await m_container.read(coreControllerProvider).connection().startCoreProcess();
    m_container.read(setupActionProvider).forgetCoreState();
    m_container.set(coreStatusProvider, failure.isEmpty() ? CoreStatus::connected : CoreStatus::disconnected);
    m_container.read(userInterfaceProvider).showMessage(failure);
}

Task<> CoreAction::initCore() {
    CoreController& core = m_container.read(coreControllerProvider);
    if (!core.isCoreConnected()) {
        co_return; // Each request would only wait out its time.
    }
    // A core that is initialised already needs no files and no second initialisation, so just its
    // groups are read again.
    if (co_await core.getIsInit()) {
        co_await m_container.read(proxiesActionProvider).refreshGroups();
        co_return;
    }

    const QString home = m_container.read(appPathsProvider).home;
    // The directory has to exist before the files are copied into it, and both must be done before
    // the core is given this directory as its home. The paths are captured by value, as the work
    // runs apart from this coroutine.
    co_await inBackground([home, from = m_container.read(installationProvider).geoDirectory] {
        makePrivateDirectory(home);
        copyGeoFiles(from, home);
    });
    const bool isInitialised = co_await core.initClash({.homeDir = home, .version = m_container.read(versionProvider)});
    writeLog(QString("init result: ") + (isInitialised ? "true" : "false"));
}

Task<> CoreAction::restartCore(bool start) {
    co_await reconnect();
    SetupAction& setup = m_container.read(setupActionProvider);
    if (start || m_container.read(isStartProvider)) {
        co_await setup.updateRunState(true, ApplyFirst::yes);
    } else {
        // Without a current profile a failure to apply is not raised, so the restart itself still
        // counts as done.
        co_await setup.applyProfile({.force = true,
                                     .rethrow = m_container.read(currentProfileProvider).has_value(),
                                     .then = AfterSetup::startListener});
    }
}

Task<> CoreAction::restartCoreWithProfile(Profile profile) {
    // Read before reconnecting, so that what follows the apply depends on the state at the call.
    const bool wasRunning = m_container.read(isStartProvider);
    co_await reconnect();
    co_await m_container.read(setupActionProvider)
        .applyProfile({.force = true,
                       .silent = true,
                       .rethrow = true,
                       .profileId = profile.id,
                       .then = wasRunning ? AfterSetup::startTicker : AfterSetup::startListener});
}

Task<> CoreAction::reconnect() {
    CoreController& core = m_container.read(coreControllerProvider);
    m_container.read(setupActionProvider).forgetCoreState();
    m_container.set(coreStatusProvider, CoreStatus::disconnected);
    co_await core.connection().stopCore(core.isCoreConnected());
    co_await connectCore();
    // connectCore does not raise a failed start but leaves it in the status, so the status is
    // turned into an error here, before anything is sent to the core.
    if (m_container.read(coreStatusProvider) != CoreStatus::connected) {
        throw Error(coreUnavailable);
    }
    co_await initCore();
}

} // namespace veltora
