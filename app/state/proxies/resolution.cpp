/*
 * Puts the members of each group in display order. `computeGroups` builds the groups from a
 * snapshot and `sortGroupNodes` reorders their members by name or latency. For a latency, a member
 * is followed through nested groups to the name it stands for, which is looked up in the delay map
 * and ranked. Nothing is kept between calls.
 */
#include "state/proxies/resolution.h"

#include "base/text.h"

#include <map>

namespace veltora {
namespace {

/// Measured latencies come first, from the shortest, then the untested and running ones, then the failures from the
/// lowest value. Between equal latencies a member that was followed through a group comes first.
auto rankOf(const DelayState& state) {
    // Tuples compare field by field, so delays of 200, 0, -1 and 80 give (0, 200), (1, 0), (2, -1)
    // and (0, 80), hence the order 80, 200, 0, -1. The flag is negated because false sorts before
    // true.
    return std::tuple(state.delay > 0 ? 0 : state.delay == 0 ? 1 : 2, state.delay, !state.group);
}

/// Stable, and asks for each node's key only once.
QList<Proxy> sortedBy(const QList<Proxy>& nodes, auto keyOf) {
    // Equal keys stay in insertion order, which makes the sort stable. `nodes.first()` only
    // supplies a type and never runs, so the list may be empty.
    std::multimap<decltype(keyOf(nodes.first())), Proxy> sorted;
    for (const Proxy& node : nodes) {
        sorted.emplace(keyOf(node), node);
    }
    return mapped(sorted, [](const auto& entry) { return entry.second; });
}

} // namespace

bool isUrlTestOrFallback(GroupType type) {
    return type == GroupType::URLTest || type == GroupType::Fallback;
}

QString currentSelectedName(const Group& group, const QString& chosen) {
    const QString now = group.now.value_or(QString());
    // With `now` A and `chosen` B, a URL test group gives A and a selector gives B. Without a
    // `now`, both give `chosen`, even if it is empty.
    return !now.isEmpty() && (isUrlTestOrFallback(group.type) || chosen.isEmpty()) ? now : chosen;
}

SelectedProxyState resolveSelectedProxy(const QString& name, const QList<Group>& groups,
                                        const SelectedMap& selectedMap) {
    SelectedProxyState state{.proxyName = name, .group = !name.isEmpty()};
    // `passed` ends a cycle: from A through B back to A, the walk stops because A is already
    // listed.
    for (QStringList passed; state.group && !passed.contains(state.proxyName);) {
        const auto group = std::ranges::find(groups, state.proxyName, &Group::name);
        const QString next = group != groups.end() ? currentSelectedName(*group, selectedMap.value(group->name)) : "";
        if (next.isEmpty()) {
            break;
        }
        passed << std::exchange(state.proxyName, next);
        // A non-empty `next` proves that `group` was found, so it can be dereferenced. Each step
        // overwrites the URL, even with none.
        state.testUrl = group->testUrl;
    }
    return state;
}

std::optional<int> delayOf(const SelectedProxyState& node, const DelayMap& delays, const QString& testUrl) {
    // An unknown URL yields an empty table, and an unknown name yields none.
    return delays.value(firstNonBlank(node.testUrl, {testUrl})).value(node.proxyName);
}

DelayState nodeDelayState(const QString& name, const QList<Group>& groups, const SelectedMap& selectedMap,
                          const DelayMap& delays, const QString& testUrl) {
    const SelectedProxyState node = resolveSelectedProxy(name, groups, selectedMap);
    return {.delay = delayOf(node, delays, testUrl).value_or(0), .group = node.group};
}

QList<Proxy> sortNodesByName(const QList<Proxy>& nodes) {
    return sortedBy(nodes, [](const Proxy& node) { return node.name; });
}

QList<Proxy> sortNodesByDelay(const QList<Proxy>& nodes, const QList<Group>& groups, const QString& testUrl,
                              const DelayMap& delays, const SelectedMap& selectedMap) {
    return sortedBy(nodes, [&](const Proxy& node) {
        return rankOf(nodeDelayState(node.name, groups, selectedMap, delays, testUrl));
    });
}

QList<Group> sortGroupNodes(const QString& defaultTestUrl, const DelayMap& delays, const QList<Group>& groups,
                            const SelectedMap& selectedMap, ProxiesSortType sortType) {
    // Each group is changed as a copy, so nested names are still resolved against the unsorted
    // `groups`. Any other sort type leaves the order as it came.
    return mapped(groups, [&](Group group) {
        if (sortType == ProxiesSortType::name) {
            group.all = sortNodesByName(group.all);
        } else if (sortType == ProxiesSortType::delay) {
            group.all = sortNodesByDelay(group.all, groups, firstNonBlank(group.testUrl, {defaultTestUrl}), delays,
                                         selectedMap);
        }
        return group;
    });
}

QList<Group> computeGroups(const ComputeGroupsState& state) {
    return sortGroupNodes(state.defaultTestUrl, state.delayMap, groupsFromProxiesData(state.proxiesData),
                          state.selectedMap, state.sortType);
}

} // namespace veltora
