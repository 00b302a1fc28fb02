/*
 * Keeps each setting in a cell of its own and converts between the cells and one `Config` in both
 * directions. `configOverrides` splits a stored `Config` into starting values for the cells, and
 * `configProvider` joins their current values again. The two lists must name the same settings:
 * one missing from the first would start from its default, and one missing from the second would
 * never show up in the joined `Config`.
 */
#include "state/settings.h"

namespace veltora {
namespace {

// Used for every cell but the window's, which keeps the default options.
constexpr ProviderOptions setting{.lifetime = Lifetime::released};
// The same lifetime for the two cells that hold lists, with the change rule that the collections
// in the running state use.
constexpr ProviderOptions listSetting{.lifetime = Lifetime::released, .changeRule = ChangeRule::always};

// Watches all twelve cells, so a change to any of them, even to the window's, leads to a new
// `Config`. Designated initialisers must follow the order in which `Config` declares its fields,
// so a new one has to go in its proper place.
Config joinSettings(Ref& ref) {
    return {.currentProfileId = ref.watch(currentProfileIdProvider),
            .overrideDns = ref.watch(overrideDnsProvider),
            .hotKeyActions = ref.watch(hotKeyActionsProvider),
            .appSettingProps = ref.watch(appSettingProvider),
            .davProps = ref.watch(davSettingProvider),
            .networkProps = ref.watch(networkSettingProvider),
            .vpnProps = ref.watch(vpnSettingProvider),
            .themeProps = ref.watch(themeSettingProvider),
            .proxiesStyleProps = ref.watch(proxiesStyleSettingProvider),
            .windowProps = ref.watch(windowSettingProvider),
            .patchClashConfig = ref.watch(patchClashConfigProvider),
            .excludeSSIDs = ref.watch(excludeSSIDsProvider)};
}

} // namespace

const State<AppSettingProps> appSettingProvider{"appSettingProvider", AppSettingProps(), setting};
const State<WindowProps> windowSettingProvider{"windowSettingProvider", WindowProps()};
const State<VpnProps> vpnSettingProvider{"vpnSettingProvider", VpnProps(), setting};
const State<NetworkProps> networkSettingProvider{"networkSettingProvider", NetworkProps(), setting};
// The missing primary colour is written out, so it does not depend on the default of `ThemeProps`.
const State<ThemeProps> themeSettingProvider{"themeSettingProvider", ThemeProps{.primaryColor = std::nullopt}, setting};
// None means that no profile is selected.
const State<std::optional<Id>> currentProfileIdProvider{"currentProfileIdProvider", std::nullopt, setting};
const State<std::optional<DAVProps>> davSettingProvider{"davSettingProvider", std::nullopt, setting};
const State<bool> overrideDnsProvider{"overrideDnsProvider", false, setting};
const State<QList<HotKeyAction>> hotKeyActionsProvider{"hotKeyActionsProvider", {}, listSetting};
const State<ProxiesStyleProps> proxiesStyleSettingProvider{"proxiesStyleSettingProvider", ProxiesStyleProps(), setting};
const State<PatchClashConfig> patchClashConfigProvider{"patchClashConfigProvider", PatchClashConfig(), setting};
const State<QStringList> excludeSSIDsProvider{"excludeSSIDsProvider", {}, listSetting};

const Derived<Config> configProvider{"configProvider", joinSettings};

// The order here is free, unlike in `joinSettings`, because each override is tied to its own cell.
// The values given to the cells above count only where these overrides are not applied.
std::vector<Override> configOverrides(const Config& config) {
    return {appSettingProvider.overrideWith(config.appSettingProps),
            windowSettingProvider.overrideWith(config.windowProps),
            vpnSettingProvider.overrideWith(config.vpnProps),
            networkSettingProvider.overrideWith(config.networkProps),
            themeSettingProvider.overrideWith(config.themeProps),
            currentProfileIdProvider.overrideWith(config.currentProfileId),
            davSettingProvider.overrideWith(config.davProps),
            overrideDnsProvider.overrideWith(config.overrideDns),
            hotKeyActionsProvider.overrideWith(config.hotKeyActions),
            proxiesStyleSettingProvider.overrideWith(config.proxiesStyleProps),
            patchClashConfigProvider.overrideWith(config.patchClashConfig),
            excludeSSIDsProvider.overrideWith(config.excludeSSIDs)};
}

} // namespace veltora
