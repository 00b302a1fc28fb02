// The proxy groups as the screens show them, the node that each uses, and their latencies.
#pragma once

#include "base/provider/container.h"
#include "base/provider/family.h"
#include "state/proxies/resolution.h"

namespace veltora {

/// As the core last reported them, hidden ones included.
extern const State<QList<Group>> groupsProvider;

/// Those of the outbound mode, with every `now` cleared so that a change of node rebuilds no list.
extern const Derived<QList<Group>> currentGroupsStateProvider;
/// The same with only the nodes whose names contain the text, and without the groups that this leaves empty.
extern const Family<Derived<QList<Group>>, QString> filterGroupsStateProvider;

/// The group that the running configuration's chain proxy hangs off; none without a chain. It stays what it was at the
/// last apply, although the user may have turned to another group since.
extern const State<std::optional<QString>> chainGroupNameProvider;

/// Of the current profile.
extern const Derived<SelectedMap> selectedMapProvider;
extern const Derived<OrderedSet<QString>> unfoldSetProvider;

/// By group name: the user's stored choice, and the member in use.
extern const Family<Derived<std::optional<QString>>, QString> proxyNameProvider;
extern const Family<Derived<std::optional<QString>>, QString> selectedProxyNameProvider;
extern const Family<Derived<SelectedProxyState>, QString> realSelectedProxyStateProvider;
/// The type of a node; for a group also the node behind it: "URLTest(Tokyo)".
extern const Family<Derived<QString>, Proxy> proxyDescProvider;

extern const State<DelayMap> delayDataSourceProvider;
/// The given test URL, or else the user's.
extern const Family<Derived<QString>, std::optional<QString>> realTestUrlProvider;
/// By the name of a node or group, and a test URL.
extern const Family<Derived<std::optional<int>>, QString, std::optional<QString>> delayProvider;

/// Announces a burst of results once, and nothing when none of them is new.
void mergeDelays(Container& container, const QList<Delay>& delays);

} // namespace veltora
