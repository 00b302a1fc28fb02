/*
 * Decides whether an exit proxy is usable, which scheme it has and which group it hangs off.
 */
#include "core/config/chain_proxy.h"

namespace veltora {

bool isChainProxyComplete(const ChainProxyProps& chain) {
    return !chain.server.trimmed().isEmpty() && chain.port >= 1 && chain.port <= 65535;
}

bool isChainProxyActive(const ChainProxyProps& chain) {
    return chain.enabled && isChainProxyComplete(chain);
}

// Each type but `http`, an empty one too, counts as `socks5`.
QString chainProxyScheme(const ChainProxyProps& chain) {
    return chain.type == "http" ? "http" : "socks5";
}

std::optional<Group> findChainProxyGroup(const QList<Group>& groups, const std::optional<QString>& preferredName) {
    // A group with `hidden` unset counts as visible; `GLOBAL` and the two generated names are
    // never picked.
    const QList<Group> candidates = filtered(groups, [](const Group& group) {
        return group.hidden != true && !QStringList{globalGroupName, chainExitName, chainHopName}.contains(group.name);
    });
    if (auto preferred = findBy(candidates, &Group::name, preferredName)) {
        return preferred;
    }
    return candidates.isEmpty() ? std::nullopt : std::optional(candidates.first());
}

} // namespace veltora
