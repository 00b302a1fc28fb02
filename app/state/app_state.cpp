/*
 * Turns one `AppState` record into the overrides that a container starts with, so that whoever
 * creates the container picks the first value of many run-time providers in one place. An entry
 * pairs a field of the record with its provider. Some of these providers are defined here, the
 * others beside the code that works with them.
 */
#include "state/app_state.h"

#include "state/appearance.h"
#include "state/layout.h"
#include "state/logs.h"
#include "state/navigation.h"
#include "state/network_state.h"
#include "state/proxies/groups.h"
#include "state/proxies/proxies_view.h"
#include "state/run_state.h"

namespace veltora {

// A write counts as a change without the lists being compared.
const State<QStringList> packagesProvider{"packagesProvider", {}, {.changeRule = ChangeRule::always}};
const State<SystemUiOverlayStyle> systemUiOverlayStyleStateProvider{"systemUiOverlayStyleStateProvider",
                                                                    SystemUiOverlayStyle()};
const State<bool> batteryOptimizationDisableProvider{"batteryOptimizationDisableProvider", false};

// An override wins over the provider's own start value, and so do the record's defaults: with
// `AppState{}` the brightness starts as light, although `systemBrightnessProvider` is defined with
// dark. A new field has an effect only once it has an entry here.
std::vector<Override> appStateOverrides(const AppState& state) {
    return {initProvider.overrideWith(state.isInit),
            backBlockProvider.overrideWith(state.backBlock),
            currentPageLabelProvider.overrideWith(state.pageLabel),
            packagesProvider.overrideWith(state.packages),
            sortNumProvider.overrideWith(state.sortNum),
            viewSizeProvider.overrideWith(state.viewSize),
            sideWidthProvider.overrideWith(state.sideWidth),
            delayDataSourceProvider.overrideWith(state.delayMap),
            groupsProvider.overrideWith(state.groups),
            checkIpNumProvider.overrideWith(state.checkIpNum),
            systemBrightnessProvider.overrideWith(state.brightness),
            runTimeProvider.overrideWith(state.runTime),
            providersProvider.overrideWith(state.providers),
            localIpProvider.overrideWith(state.localIp),
            requestsProvider.overrideWith(state.requests),
            versionProvider.overrideWith(state.version),
            logsProvider.overrideWith(state.logs),
            trafficsProvider.overrideWith(state.traffics),
            totalTrafficProvider.overrideWith(state.totalTraffic),
            realTunEnableProvider.overrideWith(state.realTunEnable),
            systemUiOverlayStyleStateProvider.overrideWith(state.systemUiOverlayStyle),
            coreStatusProvider.overrideWith(state.coreStatus)};
}

} // namespace veltora
