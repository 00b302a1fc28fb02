/*
 * Narrows a list of nodes by the search text and by failed tests, then orders what is left. Both
 * removals come before the sort, so that sort keys are made only for the nodes that stay.
 */
#include "proxies/nodes/node_filter.h"

#include "proxies/nodes/node_texts.h"

namespace veltora {
namespace {

QString comparableName(const Proxy& node) {
    return readableNodeName(node.name).toLower();
}

// Pairs compare by the first number, then the second: 80 gives {0, 80}, 0 gives {1, 0}, no value
// {2, 0} and -1 {3, 0}.
std::pair<int, int> latencyRank(std::optional<int> latency) {
    if (!latency) {
        return {2, 0};
    }
    return *latency > 0 ? std::pair(0, *latency) : std::pair(*latency == 0 ? 1 : 3, 0);
}

/// Works each key out once, not once per comparison. Between equal keys the address decides, which is the position.
QList<Proxy> sortedBy(const QList<Proxy>& nodes, auto keyOf) {
    // The pointers lead into `nodes`, which must stay unchanged until the copies are made.
    auto keyed = mapped(nodes, [&](const Proxy& node) { return std::pair(keyOf(node), &node); });
    std::ranges::sort(keyed);
    return mapped(keyed, [](const auto& entry) { return *entry.second; });
}

} // namespace

QList<Proxy> filterAndSortNodes(QList<Proxy> nodes, const NodeLatencies& latencies, const NodeFilter& filter) {
    if (const QString query = filter.query.trimmed().toLower(); !query.isEmpty()) {
        nodes.removeIf([&](const Proxy& node) { return !comparableName(node).contains(query); });
    }
    if (filter.hidesUnavailable) {
        // A missing latency counts as 0 here, so only negative ones are removed.
        nodes.removeIf([&](const Proxy& node) { return latencies.value(node.name).value_or(0) < 0; });
    }
    if (filter.order == NodeSortOrder::latency) {
        return sortedBy(nodes, [&](const Proxy& node) { return latencyRank(latencies.value(node.name)); });
    }
    return filter.order == NodeSortOrder::name ? sortedBy(nodes, comparableName) : nodes;
}

} // namespace veltora
