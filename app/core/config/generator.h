// Turns a profile and the user's settings into the one configuration that the core runs.
#pragma once

#include "storage/records/profile.h"
#include "storage/records/proxy_group.h"
#include "storage/records/rule.h"
#include "storage/settings/network_props.h"
#include "storage/settings/patch_clash_config.h"

#include <memory>

namespace veltora {

struct GenerationParams {
    Id profileId = 0;
    /// The core's, against which it resolves a relative path.
    QString homeDirectory;
    /// Where the files of this profile's providers go.
    QString providersDirectory;
    /// After the override script, if any. Null counts as an empty profile.
    std::shared_ptr<const json::object> profile;
    /// With the TUN section from `effectiveTun`.
    PatchClashConfig settings;
    bool overrideDns = false;
    bool appendSystemDns = false;
    /// The custom rules and groups, which replace the profile's unless they are empty.
    QList<Rule> rules;
    QList<ProxyGroup> proxyGroups;
    /// Put in front of the profile's rules, unless custom rules replace those.
    QList<Rule> addedRules;
    ChainProxyProps chainProxy;
    std::optional<QString> currentGroupName;
    SelectedMap selectedMap;
};

struct GeneratedConfig {
    /// Does not depend on the user's choice of nodes.
    QByteArray yaml;
    /// Tells whether `yaml` has changed within this run. Quick, not cryptographic.
    QByteArray hash;
    /// Set when the chain proxy is part of the configuration.
    std::optional<QString> chainGroupName;
    /// None also when only the core can tell, because the group's nodes come from providers.
    std::optional<QString> chainNodeName;
    /// The user's choices as the core must get them: with the hop group's node, and with the exit proxy wherever it
    /// stands in for the chain group.
    SelectedMap selectedMap;
    /// What the profile had that the core is not given, each with why, for the log.
    QStringList leftOut;
};

/// Blocks for tens of milliseconds on a large profile, and looks at the links along its providers' paths. The
/// profile's keys keep their order, and those that we do not know pass through, but what would make the core open,
/// fetch or serve what the program does not allow, and what the user's settings own; each thing left out is told
/// once, with why. The core checks what this makes, as it runs it.
GeneratedConfig generateCoreConfig(const GenerationParams& params);

} // namespace veltora
