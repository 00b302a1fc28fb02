// Which members of a group the node selection shows, and in which order.
#pragma once

#include "storage/records/group.h"
#include "storage/records/runtime_enums.h"

namespace veltora {

struct NodeFilter {
    QString query;
    NodeSortOrder order = NodeSortOrder::defaultOrder;
    /// Hides the nodes whose last test failed, but not the untested ones.
    bool hidesUnavailable = false;
    bool operator==(const NodeFilter&) const = default;

    bool needsLatencies() const { return hidesUnavailable || order == NodeSortOrder::latency; }
};

using NodeLatencies = QHash<QString, std::optional<int>>;

/// By latency, the measured nodes come first, then the running, the untested and the failed. Equals keep their order.
QList<Proxy> filterAndSortNodes(QList<Proxy> nodes, const NodeLatencies& latencies, const NodeFilter& filter);

} // namespace veltora
