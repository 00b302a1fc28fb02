/*
 * Condenses settings and running state into small values for the listeners that update the system
 * proxy, the tray, the system DNS and the core. Each function only watches cells and returns a
 * fresh value; none of them sets a cell, so data flows one way. Where a single field of a large
 * setting is needed, that field alone is watched, which keeps unrelated changes from causing work.
 */
#include "state/system_state.h"

#include "core/config/tun_routes.h"
#include "state/appearance.h"
#include "state/layout.h"
#include "state/proxies/groups.h"
#include "state/run_state.h"
#include "state/settings.h"

namespace veltora {
namespace {

ProxyState proxyState(Ref& ref) {
    const NetworkProps network = ref.watch(networkSettingProvider);
    // Watched before the `&&` below, which would skip it while the proxy is stopped and so leave
    // it out of the dependencies.
    const bool isSuspended = ref.watch(suspendProvider);
    // On an excluded network a started proxy counts as not started here, so `isConnected` is false
    // although the run time goes on.
    return {.isStart = ref.watch(isStartProvider) && !isSuspended,
            .systemProxy = network.systemProxy,
            .bassDomain = network.bypassDomain,
            .port = ref.watch(patchClashConfigProvider, &PatchClashConfig::mixedPort)};
}

TrayState trayState(Ref& ref) {
    const PatchClashConfig core = ref.watch(patchClashConfigProvider);
    const AppSettingProps app = ref.watch(appSettingProvider);
    // `isStart` leaves suspension out, unlike in `proxyState`: the tray shows the user's switch,
    // which stays on while an excluded network suspends the proxy.
    return {.mode = core.mode,
            .port = core.mixedPort,
            .autoLaunch = app.autoLaunch,
            .systemProxy = ref.watch(networkSettingProvider, &NetworkProps::systemProxy),
            .tunEnable = core.tun.enable,
            .isStart = ref.watch(isStartProvider),
            .locale = app.locale,
            .brightness = ref.watch(systemBrightnessProvider),
            .groups = ref.watch(currentGroupsStateProvider),
            .selectedMap = ref.watch(selectedMapProvider),
            .showTrayTitle = app.showTrayTitle};
}

TrayTitleState trayTitleState(Ref& ref) {
    const QList<Traffic> samples = ref.watch(trafficsProvider).items();
    // `last()` needs a non-empty list, so before the first sample a default `Traffic` stands in.
    return {.traffic = samples.isEmpty() ? Traffic() : samples.last(),
            .showTrayTitle = ref.watch(appSettingProvider, &AppSettingProps::showTrayTitle)};
}

SystemDnsState systemDnsState(Ref& ref) {
    // Reads whether TUN really runs, not the setting that `trayState` shows. It is watched first
    // for the same reason as the suspension in `proxyState`.
    const bool isTunEnabled = ref.watch(realTunEnableProvider);
    return {.isTunRunning = ref.watch(isStartProvider) && isTunEnabled,
            .autoSetSystemDns = ref.watch(networkSettingProvider, &NetworkProps::autoSetSystemDns)};
}

CheckIpState checkIpState(Ref& ref) {
    // The number serves only to make the value differ: going from 3 to 4 changes the state when
    // nothing else has, and so asks for another check. Adding or removing the detection widget
    // changes it as well.
    return {.isInit = ref.watch(initProvider),
            .checkIpNum = ref.watch(checkIpNumProvider),
            .showsNetworkDetection = ref.watch(dashboardStateProvider, &DashboardState::dashboardWidgets)
                                         .contains(DashboardWidget::networkDetection)};
}

UpdateParams updateParams(Ref& ref) {
    const PatchClashConfig core = ref.watch(patchClashConfigProvider);
    // The TUN settings are combined with the route mode, which belongs to the network settings, so
    // a change of route mode also gives new parameters. The other fields are passed on as they
    // are.
    return {.tun = effectiveTun(core.tun, ref.watch(networkSettingProvider, &NetworkProps::routeMode)),
            .mixedPort = core.mixedPort,
            .allowLan = core.allowLan,
            .findProcessMode = core.findProcessMode,
            .mode = core.mode,
            .logLevel = core.logLevel,
            .ipv6 = core.ipv6,
            .tcpConcurrent = core.tcpConcurrent,
            .externalController = core.externalController,
            .unifiedDelay = core.unifiedDelay,
            .geoAutoUpdate = core.geoAutoUpdate,
            .geoUpdateInterval = core.geoUpdateInterval};
}

HotKeyAction hotKeyOf(Ref& ref, HotAction action) {
    // An action without an entry gets a binding that holds only the action, so callers need not
    // handle a missing one.
    return findBy(ref.watch(hotKeyActionsProvider), &HotKeyAction::action, action).value_or(HotKeyAction{action});
}

} // namespace

const Derived<ProxyState> proxyStateProvider{"proxyStateProvider", proxyState};
const Derived<TrayState> trayStateProvider{"trayStateProvider", trayState};
const Derived<TrayTitleState> trayTitleStateProvider{"trayTitleStateProvider", trayTitleState};
const Derived<SystemDnsState> autoSetSystemDnsStateProvider{"autoSetSystemDnsStateProvider", systemDnsState};
const Derived<CheckIpState> checkIpProvider{"checkIpProvider", checkIpState};
const Derived<UpdateParams> updateParamsProvider{"updateParamsProvider", updateParams};
const Family<Derived<HotKeyAction>, HotAction> getHotKeyActionProvider{"getHotKeyActionProvider", hotKeyOf};
// A count and not a flag, because recorders can overlap: when one of two closes, 1 is left and the
// hot keys stay released.
const State<int> hotKeyRecordersProvider{"hotKeyRecordersProvider", 0};

} // namespace veltora
