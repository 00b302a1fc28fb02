// The half of `SetupAction` that is the run switch.
#include "core/core_controller.h"
#include "state/actions/common_action.h"
#include "state/actions/core_action.h"
#include "state/actions/setup_action.h"
#include "state/profiles/profiles.h"
#include "state/run_state.h"
#include "state/services.h"
#include "state/settings.h"

namespace veltora {

Task<> SetupAction::updateRunState(bool start, ApplyFirst applyFirst) {
    if (!start) {
        co_await stopRunning();
    } else if (applyFirst == ApplyFirst::yes) {
        m_autoRunPending = false;
        m_container.set(runTimeProvider, 0);
        // Whatever fails, the switch must not stay on with nothing behind it.
        const auto unlessStarted = finally(this, [this] {
            if (!m_isListenerStarted) {
                spawn(stopRunning(true));
            }
        });
        co_await applyProfile({.force = true,
                               .rethrow = m_container.read(currentProfileProvider).has_value(),
                               .then = AfterSetup::startTicker});
    } else if (!m_container.read(coreControllerProvider).isCoreConnected()) {
        co_await m_container.read(coreActionProvider).restartCore(true);
    } else if (m_container.read(initProvider)) {
        co_await startRunTicker();
    }
}

Task<> SetupAction::startRunTicker() {
    const int stopsBefore = m_stopCount;
    co_await startCoreListener();
    if (m_stopCount != stopsBefore) {
        co_return;
    }
    Clock& clock = m_container.read(clockProvider);
    m_runStart = m_runStart.value_or(clock.now());
    tick();
    m_ticker = clock.every(1s, [this] { tick(); });
    incrementCounter(m_container, checkIpNumProvider);
}

Task<> SetupAction::stopRunning(bool keepsListener) {
    ++m_stopCount;
    m_runStart.reset();
    m_ticker.cancel();
    // First, so that the system proxy is taken off the port without waiting for the core.
    m_container.batch([this] {
        m_container.update(trafficsProvider, [](BoundedList<Traffic>& samples) { samples.clear(); });
        m_container.set(totalTrafficProvider, {});
        m_container.set(runTimeProvider, std::nullopt);
    });

    m_isListenerStarted = m_isListenerStarted && keepsListener;
    if (CoreController& core = m_container.read(coreControllerProvider); core.isCoreConnected()) {
        if (!keepsListener) {
            co_await core.stopListener();
        }
        co_await core.resetTraffic();
    }
    incrementCounter(m_container, checkIpNumProvider);
}

Task<> SetupAction::startCoreListener() {
    if (m_isListenerStarted) {
        co_return;
    }
    if (m_container.read(suspendProvider)) {
        throw Error("Core listener is unavailable while suspended");
    }
    const int stopsBefore = m_stopCount;
    if (!co_await m_container.read(coreControllerProvider).startListener()) {
        throw Error("Core listener failed to start");
    }
    m_isListenerStarted = m_stopCount == stopsBefore;
}

Task<> SetupAction::resumeAtStartup() {
    if (!m_autoRunPending) {
        writeLog("init status cancel");
        co_return;
    }
    writeLog("init status");
    const bool resumes = m_runStart || m_container.read(appSettingProvider).autoRun;
    const bool hasProfile = m_container.read(currentProfileProvider).has_value();
    const CoreController& core = m_container.read(coreControllerProvider);

    bool hasFailed = false;
    try {
        if (core.isCoreConnected()) {
            co_await (resumes
                          ? updateRunState(true, ApplyFirst::yes)
                          : applyProfile({.force = true, .rethrow = hasProfile, .then = AfterSetup::startListener}));
        }
    } catch (const std::exception&) {
        if (!hasProfile) {
            throw;
        }
        hasFailed = true;
    }
    if (hasFailed || !core.isCoreConnected()) {
        co_await m_container.read(coreActionProvider).restartCore(resumes);
    }
}

void SetupAction::forgetCoreState() {
    m_lastConfigHash.reset();
    m_isListenerStarted = false;
}

Task<> SetupAction::follow(AfterSetup step) {
    if (step == AfterSetup::startListener) {
        co_await startCoreListener();
    } else if (step == AfterSetup::startTicker && m_container.read(isStartProvider)) {
        co_await startRunTicker(); // Unless the user has stopped while the profile was being applied.
    }
}

void SetupAction::tick() {
    // A wall clock that is set back must not give a negative time.
    m_container.set(runTimeProvider, std::max<qint64>(0, m_runStart->msecsTo(m_container.read(clockProvider).now())));
    spawn(m_container.read(commonActionProvider).refreshTrafficSnapshot());
}

} // namespace veltora
