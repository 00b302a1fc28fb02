// What the two layouts of the proxies page render from, and when the groups have to be fetched again.
#pragma once

#include "base/provider/container.h"
#include "storage/records/group.h"
#include "storage/settings/app_setting_props.h"

namespace veltora {

extern const Derived<int> proxiesColumnsProvider;

struct ProxiesListState {
    QList<Group> groups;
    OrderedSet<QString> currentUnfoldSet;
    ProxyCardType proxyCardType = ProxyCardType::expand;
    int columns = 1;
    bool operator==(const ProxiesListState&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProxiesListState, (), (groups, currentUnfoldSet, proxyCardType, columns))
extern const Derived<ProxiesListState> proxiesListStateProvider;

/// The pinned header of the list layout.
struct ProxiesListHeaderSelectorState {
    /// How far the next header has pushed it up.
    double offset = 0;
    int currentIndex = -1;
    bool operator==(const ProxiesListHeaderSelectorState&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProxiesListHeaderSelectorState, (), (offset, currentIndex))

struct ProxiesTabState {
    QList<Group> groups;
    std::optional<QString> currentGroupName;
    ProxyCardType proxyCardType = ProxyCardType::expand;
    int columns = 1;
    bool operator==(const ProxiesTabState&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProxiesTabState, (), (groups, currentGroupName, proxyCardType, columns))
extern const Derived<ProxiesTabState> proxiesTabStateProvider;

struct ProxiesTabs {
    QStringList groupNames;
    std::optional<QString> currentGroupName;
    bool operator==(const ProxiesTabs&) const = default;
};
extern const Derived<ProxiesTabs> proxiesTabControllerStateProvider;

/// Incremented when a latency test ends, so that lists in latency order are sorted again.
extern const State<int> sortNumProvider;

struct GroupsRefreshTrigger {
    bool isOnProxiesPage = false;
    int sortNum = 0;
    ProxiesSortType sortType = ProxiesSortType::none;
    bool operator==(const GroupsRefreshTrigger&) const = default;
};
extern const Derived<GroupsRefreshTrigger> needUpdateGroupsProvider;

} // namespace veltora
