// Which node a group uses, which latency belongs to a member, and the order of a group's members. All pure.
#pragma once

#include "storage/records/group.h"
#include "storage/records/profile.h"
#include "storage/settings/app_setting_props.h"

namespace veltora {

/// Latencies by test URL and node name: 0 while a test runs, negative after a failure.
using DelayMap = QHash<QString, QHash<QString, std::optional<int>>>;

struct SelectedProxyState {
    /// The name at which the walk through nested groups ended.
    QString proxyName;
    /// False only for the empty name.
    bool group = false;
    /// Of the last group passed.
    std::optional<QString> testUrl;
    bool operator==(const SelectedProxyState&) const = default;
};
BOOST_DESCRIBE_STRUCT(SelectedProxyState, (), (proxyName, group, testUrl))

struct DelayState {
    int delay = 0;
    bool group = false;
    bool operator==(const DelayState&) const = default;
};
BOOST_DESCRIBE_STRUCT(DelayState, (), (delay, group))

/// Everything that the computation of the groups needs, so that it can run on another thread.
struct ComputeGroupsState {
    ProxiesData proxiesData;
    ProxiesSortType sortType = ProxiesSortType::none;
    DelayMap delayMap;
    SelectedMap selectedMap;
    QString defaultTestUrl;
    bool operator==(const ComputeGroupsState&) const = default;
};
BOOST_DESCRIBE_STRUCT(ComputeGroupsState, (), (proxiesData, sortType, delayMap, selectedMap, defaultTestUrl))

bool isUrlTestOrFallback(GroupType type);

/// The core's word counts for a group that chooses by itself, and the user's for any other.
QString currentSelectedName(const Group& group, const QString& chosen);

/// Follows a name through nested groups to a node, or to a group that has no choice or was passed already.
SelectedProxyState resolveSelectedProxy(const QString& name, const QList<Group>& groups,
                                        const SelectedMap& selectedMap);

/// The latency of the node reached, under the test URL of its own group or else `testUrl`.
std::optional<int> delayOf(const SelectedProxyState& node, const DelayMap& delays, const QString& testUrl);

DelayState nodeDelayState(const QString& name, const QList<Group>& groups, const SelectedMap& selectedMap,
                          const DelayMap& delays, const QString& testUrl);

/// Members that compare equal keep their order.
QList<Proxy> sortNodesByName(const QList<Proxy>& nodes);
QList<Proxy> sortNodesByDelay(const QList<Proxy>& nodes, const QList<Group>& groups, const QString& testUrl,
                              const DelayMap& delays, const SelectedMap& selectedMap);
QList<Group> sortGroupNodes(const QString& defaultTestUrl, const DelayMap& delays, const QList<Group>& groups,
                            const SelectedMap& selectedMap, ProxiesSortType sortType);

QList<Group> computeGroups(const ComputeGroupsState& state);

} // namespace veltora
