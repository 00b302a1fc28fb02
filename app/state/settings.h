// The twelve settings cells, which are the live form of the stored `Config`, and the `Config` joined from them.
// An operation of the user only changes a cell; its effects follow from those who listen to it.
#pragma once

#include "base/provider/container.h"
#include "storage/settings/config.h"

namespace veltora {

extern const State<AppSettingProps> appSettingProvider;
extern const State<WindowProps> windowSettingProvider;
extern const State<VpnProps> vpnSettingProvider;
extern const State<NetworkProps> networkSettingProvider;
extern const State<ThemeProps> themeSettingProvider;
extern const State<std::optional<Id>> currentProfileIdProvider;
extern const State<std::optional<DAVProps>> davSettingProvider;
extern const State<bool> overrideDnsProvider;
extern const State<QList<HotKeyAction>> hotKeyActionsProvider;
extern const State<ProxiesStyleProps> proxiesStyleSettingProvider;
extern const State<PatchClashConfig> patchClashConfigProvider;
extern const State<QStringList> excludeSSIDsProvider;

extern const Derived<Config> configProvider;

/// Starts the cells from the stored settings, and keeps them for the life of the container.
std::vector<Override> configOverrides(const Config& config);

} // namespace veltora
