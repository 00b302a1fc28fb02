// Builds the chain proxy into a configuration.
//
// The chain group stays as it is, so that the user still sees its nodes. A hidden copy of it, the hop group, holds the
// chosen node. The exit proxy dials through the hop group, and takes the chain group's place wherever traffic is sent
// there. Nothing that the hop group contains leads back to the exit proxy.
#pragma once

#include "storage/records/profile.h"
#include "storage/settings/network_props.h"

namespace veltora {

/// The keys of a group that the generator reads, and that the hop group copies. The confinement leaves each of them in
/// the core's spelling alone, which is what makes an exact read of one safe after it: the core finds no other spelling
/// to take instead. A key read here and missing from this list could hide from the wiring in another spelling.
inline constexpr std::array<std::string_view, 12> groupKeysRead{
    "name",   "type",           "proxies",      "use",    "include-all", "include-all-proxies", "include-all-providers",
    "filter", "exclude-filter", "exclude-type", "hidden", "disable-udp"};

struct ChainWiring {
    std::optional<QString> groupName;
    std::optional<QString> nodeName;
    /// The user's choices, translated for the configuration as it is now.
    SelectedMap selectedMap;
};

/// Leaves the configuration alone when the chain proxy is not active, or there is no group for it to hang off.
ChainWiring wireChainProxy(json::object& config, const ChainProxyProps& chain,
                           const std::optional<QString>& preferredGroup, const SelectedMap& selectedMap);

} // namespace veltora
