// `Config`, everything that the user sets and that outlives a run.
#pragma once

#include "base/ids.h"
#include "storage/settings/app_setting_props.h"
#include "storage/settings/network_props.h"
#include "storage/settings/patch_clash_config.h"
#include "storage/settings/theme_props.h"

namespace veltora {

/// A WebDAV backup target. It is stored and carried; nothing acts on it.
struct DAVProps {
    QString uri;
    QString user;
    /// Kept in the secure store.
    QString password;
    QString fileName = "backup.zip";
    bool operator==(const DAVProps&) const = default;
};
BOOST_DESCRIBE_STRUCT(DAVProps, (), (uri, user, password, fileName))
void describeForm(RecordForm<DAVProps>& form);

struct Config {
    std::optional<Id> currentProfileId;
    /// The user's DNS section replaces the profile's.
    bool overrideDns = false;
    /// At most one for each action.
    QList<HotKeyAction> hotKeyActions;
    AppSettingProps appSettingProps;
    std::optional<DAVProps> davProps;
    NetworkProps networkProps;
    VpnProps vpnProps;
    ThemeProps themeProps;
    ProxiesStyleProps proxiesStyleProps;
    WindowProps windowProps;
    PatchClashConfig patchClashConfig;
    /// The Wi-Fi networks on which the proxy is suspended.
    QStringList excludeSSIDs;
    bool operator==(const Config&) const = default;
};
BOOST_DESCRIBE_STRUCT(Config, (),
                      (currentProfileId, overrideDns, hotKeyActions, appSettingProps, davProps, networkProps, vpnProps,
                       themeProps, proxiesStyleProps, windowProps, patchClashConfig, excludeSSIDs))
void describeForm(RecordForm<Config>& form);

/// The stored settings as a run starts with them. None gives the defaults; a map that cannot be read fails.
Config configFromJson(const std::optional<json::object>& map);

/// Leaves the passwords out.
json::object configToJson(const Config& config);

} // namespace veltora
