/*
 * Assembles the values from which the proxies page renders, out of the searched groups, the
 * current profile, the style settings and the available width. The list and the tabs share the
 * same search and column count, so both layouts show the same nodes. The tab bar and the refresh
 * trigger are reduced to the few fields whose change matters to them.
 */
#include "state/proxies/proxies_view.h"

#include "state/layout.h"
#include "state/navigation.h"
#include "state/page_state.h"
#include "state/profiles/profiles.h"
#include "state/proxies/groups.h"
#include "state/settings.h"

namespace veltora {
namespace {

int columns(Ref& ref) {
    // A width of 900 gives ceil(3.6) = 4 columns: 3 when loose, 5 when tight. The minimum of 2
    // comes before the adjustment, so a loose layout still has at least 1.
    const int standard = std::max(2, qCeil(ref.watch(contentWidthProvider) / 250));
    const ProxiesLayout layout = ref.watch(proxiesStyleSettingProvider, &ProxiesStyleProps::layout);
    return standard + (layout == ProxiesLayout::loose ? -1 : layout == ProxiesLayout::tight ? 1 : 0);
}

QList<Group> searchedGroups(Ref& ref) {
    return ref.watch(filterGroupsStateProvider(ref.watch(queryProvider(QueryTag::proxies))));
}

ProxiesListState listState(Ref& ref) {
    return {.groups = searchedGroups(ref),
            .currentUnfoldSet = ref.watch(unfoldSetProvider),
            .proxyCardType = ref.watch(proxiesStyleSettingProvider, &ProxiesStyleProps::cardType),
            .columns = ref.watch(proxiesColumnsProvider)};
}

ProxiesTabState tabState(Ref& ref) {
    return {.groups = searchedGroups(ref),
            .currentGroupName = ref.watch(currentProfileProvider).value_or(Profile()).currentGroupName,
            .proxyCardType = ref.watch(proxiesStyleSettingProvider, &ProxiesStyleProps::cardType),
            .columns = ref.watch(proxiesColumnsProvider)};
}

// Keeps the names and leaves out the nodes, so a change within a group yields an equal value.
// Taking them from the tab state keeps the names in step with the groups shown.
ProxiesTabs tabs(Ref& ref) {
    const ProxiesTabState state = ref.watch(proxiesTabStateProvider);
    return {.groupNames = mapped(state.groups, &Group::name), .currentGroupName = state.currentGroupName};
}

// A change in any field makes a new value: entering or leaving the page, another sort type, or a
// finished group test.
GroupsRefreshTrigger refreshTrigger(Ref& ref) {
    return {.isOnProxiesPage = ref.watch(currentPageLabelProvider) == PageLabel::proxies,
            .sortNum = ref.watch(sortNumProvider),
            .sortType = ref.watch(proxiesStyleSettingProvider, &ProxiesStyleProps::sortType)};
}

} // namespace

const Derived<int> proxiesColumnsProvider{"proxiesColumnsProvider", columns};
const Derived<ProxiesListState> proxiesListStateProvider{"proxiesListStateProvider", listState};
const Derived<ProxiesTabState> proxiesTabStateProvider{"proxiesTabStateProvider", tabState};
const Derived<ProxiesTabs> proxiesTabControllerStateProvider{"proxiesTabControllerStateProvider", tabs};
// Its size has no meaning; what counts is that it differs after `testGroupDelay` has published its
// last results.
const State<int> sortNumProvider{"sortNumProvider", 0};
const Derived<GroupsRefreshTrigger> needUpdateGroupsProvider{"needUpdateGroupsProvider", refreshTrigger};

} // namespace veltora
