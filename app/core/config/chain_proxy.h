// The chain proxy: traffic leaves through the chosen node and then through the user's own exit proxy.
#pragma once

#include "storage/records/group.h"
#include "storage/settings/network_props.h"

namespace veltora {

/// The exit proxy in a generated configuration, and the hidden group of nodes that it is dialled through.
inline constexpr const char* chainExitName = "__VELTO_USER_EXIT__";
inline constexpr const char* chainHopName = "__VELTO_NODE_HOP__";

/// The core's own group of everything.
inline constexpr const char* globalGroupName = "GLOBAL";

bool isChainProxyComplete(const ChainProxyProps& chain);
/// Enabled and complete.
bool isChainProxyActive(const ChainProxyProps& chain);
QString chainProxyScheme(const ChainProxyProps& chain);

/// The group that the chain hangs off: the preferred one, or else the first, among those that the user can see.
std::optional<Group> findChainProxyGroup(const QList<Group>& groups, const std::optional<QString>& preferredName);

} // namespace veltora
