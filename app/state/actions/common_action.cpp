/*
 * Changes the run state, the outbound mode and the system proxy through the providers of the
 * container, and shows the outcome of an update check. Starting and stopping is left to the setup
 * action, with a time limit put on it here when the system proxy is toggled. That toggle has an
 * order to keep: the run switch first, then the stored setting, then the request to the system,
 * and on failure the same three are put back. The object's own state is one flag, which keeps
 * traffic refreshes from overlapping.
 */
#include "state/actions/common_action.h"

#include "base/http/http_request_service.h"
#include "core/core_controller.h"
#include "l10n/messages.h"
#include "platform/system_proxy.h"
#include "state/actions/setup_action.h"
#include "state/run_state.h"
#include "state/services.h"
#include "state/settings.h"
#include "state/user_interface.h"

namespace veltora {

const Service<CommonAction> commonActionProvider{"commonActionProvider", makeService<CommonAction>};

Task<> CommonAction::toggleRunState() {
    return m_container.read(setupActionProvider).updateRunState(!m_container.read(isStartProvider));
}

void CommonAction::toggleShowTrayTitle() {
    m_container.update(appSettingProvider, [](AppSettingProps& settings) { settings.showTrayTitle ^= true; });
}

void CommonAction::nextOutboundMode() {
    m_container.update(patchClashConfigProvider, [](PatchClashConfig& settings) {
        const QList<Mode>& modes = valuesOf<Mode>();
        // The remainder leads from the last mode back to the first: with three modes, index 2
        // gives 3 % 3 = 0. A mode that is not in the list has index -1 and so also goes on to the
        // first.
        settings.mode = modes[(modes.indexOf(settings.mode) + 1) % modes.size()];
    });
}

Task<> CommonAction::toggleSystemProxy(bool enabled) {
    // Both values are read before anything changes, since the way back needs the state at the
    // call.
    const bool wasRunning = m_container.read(isStartProvider);
    const bool wasEnabled = m_container.read(networkSettingProvider).systemProxy;
    // Kept outside the handler, because a coroutine cannot await inside a catch block and the way
    // back has to.
    std::exception_ptr failure;
    try {
        if (wasRunning != enabled) {
            co_await switchRunState(enabled, 8s);
        }
        storeSystemProxy(enabled);
        // A false result is turned into an error below, so that it takes the same way back as an
        // exception.
        if (co_await withTimeout(m_container.read(clockProvider), 8s, requestSystemProxyUpdate(enabled))) {
            co_return;
        }
        throw Error("System proxy update failed");
    } catch (const std::exception&) {
        failure = std::current_exception();
    }

    try {
        // A start that has timed out may still be under way, so "off" is said even when the switch reads off.
        if (!wasRunning || !m_container.read(isStartProvider)) {
            // For example, a start from the off state that exceeds its 8 seconds is answered here
            // with a stop, which gets 3 seconds. If this fails too, it is only logged, so that the
            // caller still gets the first failure.
            co_await switchRunState(wasRunning, 3s);
        }
    } catch (const std::exception& error) {
        writeLog("The run switch could not be put back", error);
    }
    storeSystemProxy(wasEnabled);
    // Not awaited, so the failure is raised without waiting for the system. With the proxy stopped
    // before the call, off is requested even if the stored setting goes back to on.
    spawn(requestSystemProxyUpdate(wasRunning && wasEnabled));
    std::rethrow_exception(failure);
}

// The wanted state comes from the caller and not from the stored setting, as the two may differ on
// the way back.
Task<bool> CommonAction::requestSystemProxyUpdate(bool enabled) {
    return m_container.read(systemProxyQueueProvider)
        .queueSystemProxyUpdate(m_container.read(networkSettingProvider).bypassDomain, enabled,
                                m_container.read(patchClashConfigProvider).mixedPort);
}

void CommonAction::copyProxyEnvCommand(ProxyEnvironmentType type) {
    const int port = m_container.read(patchClashConfigProvider).mixedPort;
    m_container.read(userInterfaceProvider).copyToClipboard(buildProxyEnvCommand(port, type));
}

Task<> CommonAction::refreshTrafficSnapshot() {
    CoreController& core = m_container.read(coreControllerProvider);
    // The flag is raised only with a connected core. A call that finds it raised leaves before the
    // guard below exists, so it cannot lower the flag of the refresh under way.
    if (!core.isCoreConnected() || std::exchange(m_isRefreshingTraffic, true)) {
        co_return;
    }
    // Lowers the flag on an exception as well; otherwise one failed request would block later
    // refreshes.
    const auto whenDone = finally(this, [this] { m_isRefreshingTraffic = false; });
    const TrafficSnapshot snapshot = co_await core.getTrafficSnapshot();
    // A sample that arrives after the stop would stay on show.
    if (m_container.read(isStartProvider)) {
        appendToBoundedListState(m_container, trafficsProvider, snapshot.current);
        m_container.set(totalTrafficProvider, snapshot.total);
    }
}

Task<> CommonAction::checkForUpdateAndTell(UpdateCheck check) {
    const Installation& installation = m_container.read(installationProvider);
    HttpClient& client = m_container.read(httpRequestServiceProvider).generalClient();
    co_await showUpdateDialog(
        co_await checkForUpdate(&client, installation.updateHost, installation.dohResolvers, installation.version),
        check);
}

Task<> CommonAction::switchRunState(bool start, std::chrono::seconds limit) {
    SetupAction& setup = m_container.read(setupActionProvider);
    return withTimeout(m_container.read(clockProvider), limit,
                       start ? setup.startRunTicker() : setup.stopRunning(true));
}

void CommonAction::storeSystemProxy(bool enabled) {
    m_container.update(networkSettingProvider, [enabled](NetworkProps& network) { network.systemProxy = enabled; });
}

Task<> CommonAction::showUpdateDialog(std::optional<UpdateInfo> update, UpdateCheck check) {
    UserInterface& user = m_container.read(userInterfaceProvider);
    const bool isManual = check == UpdateCheck::manual;
    if (!update) {
        if (isManual) {
            co_await user.showConfirmDialog({.text = messages::checkUpdateError(), .title = messages::checkUpdate()});
        }
        co_return;
    }

    // Without a web address to go to, the dialog only tells of the version, and its button promises nothing.
    const bool offersDownload = !update->downloadUrl.isEmpty();
    // The version comes first and each note follows on a line of its own: "2.0" with the notes "a"
    // and "b" reads "2.0", "- a", "- b".
    const auto answer =
        co_await user.showConfirmDialog({.text = (QStringList{update->version} + releaseNotesOf(*update)).join("\n- "),
                                         .title = messages::discoverNewVersion(),
                                         .confirmText = offersDownload ? messages::goDownload() : QString(),
                                         .cancelText = isManual ? QString() : messages::noLongerRemind()});
    // Confirming without a download address changes nothing. Only a refusal of an automatic check
    // turns later automatic checks off.
    if (answer == true && offersDownload) {
        user.openLinkExternally(update->downloadUrl);
    } else if (answer == false && !isManual) {
        m_container.update(appSettingProvider, [](AppSettingProps& settings) { settings.autoCheckUpdate = false; });
    }
}

} // namespace veltora
