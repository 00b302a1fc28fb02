// Builds the chain proxy into a configuration.
//
// The chain group stays as it is, so that the user still sees its nodes. A hidden copy of it, the hop group, holds the
// chosen node. The exit proxy dials through the hop group, and takes the chain group's place wherever traffic is sent
// there. Nothing that the hop group contains leads back to the exit proxy.
#pragma once

#include "storage/records/profile.h"
#include "storage/settings/network_props.h"

namespace veltora {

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
