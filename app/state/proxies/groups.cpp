/*
 * Derives what the screens show of the proxy groups from three sources: the groups as reported,
 * the current profile's stored choices and the measured delays. Names run through a chain of
 * providers: the mode filters the groups, the search narrows those, and the stored choices resolve
 * a group to the node behind it. That resolved node and the effective test URL together pick a
 * latency out of the delay map. `mergeDelays` is the way in for results and replaces the map as a
 * whole.
 */
#include "state/proxies/groups.h"

#include "base/text.h"
#include "core/config/chain_proxy.h"
#include "state/profiles/profiles.h"
#include "state/settings.h"

namespace veltora {
namespace {

using OptionalText = std::optional<QString>;
constexpr ProviderOptions collection{.changeRule = ChangeRule::always};

// Takes its argument by value, so the groups in `groupsProvider` keep their `now`.
Group withoutNow(Group group) {
    group.now = QString();
    for (Proxy& node : group.all) {
        node.now = QString();
    }
    return group;
}

QList<Group> currentGroups(Ref& ref) {
    const Mode mode = ref.watch(patchClashConfigProvider, &PatchClashConfig::mode);
    const auto isShown = [mode](const Group& group) {
        // Global mode shows every group, hidden ones too. Rule mode drops the hidden ones and the
        // global group, and any other mode leaves the list empty.
        return mode == Mode::global || (mode == Mode::rule && group.hidden == false && group.name != globalGroupName);
    };
    return mapped(filtered(ref.watch(groupsProvider), isShown), withoutNow);
}

QList<Group> matchingGroups(Ref& ref, const QString& query) {
    QList<Group> groups = ref.watch(currentGroupsStateProvider);
    if (!query.isEmpty()) {
        for (Group& group : groups) {
            group.all.removeIf([&](const Proxy& node) { return !node.name.contains(query, Qt::CaseInsensitive); });
        }
        // Stays within the search branch: without a search text, a group that has no members is
        // still listed.
        groups.removeIf([](const Group& group) { return group.all.isEmpty(); });
    }
    return groups;
}

// No value means that there is no such group. Without a stored choice `chosen` is empty, and
// `currentSelectedName` has to settle the member from the group itself.
OptionalText selectedProxyName(Ref& ref, const QString& groupName) {
    const auto group = findBy(ref.watch(groupsProvider), &Group::name, groupName);
    const QString chosen = ref.watch(proxyNameProvider(groupName)).value_or(QString());
    return group ? OptionalText(currentSelectedName(*group, chosen)) : std::nullopt;
}

// Watches the groups as well as the choices, so a change in either resolves the node again.
SelectedProxyState realSelectedProxy(Ref& ref, const QString& name) {
    return resolveSelectedProxy(name, ref.watch(groupsProvider), ref.watch(selectedMapProvider));
}

QString describeProxy(Ref& ref, const Proxy& proxy) {
    // The type alone does not make a group: one of that name must exist as well, or the plain type
    // is returned.
    if (!valueNamed<GroupType>(proxy.type) || !findBy(ref.watch(groupsProvider), &Group::name, proxy.name)) {
        return proxy.type;
    }
    const QString node = ref.watch(realSelectedProxyStateProvider(proxy.name)).proxyName;
    // A group that leads to no node is shown with a star, as in "URLTest(*)".
    return proxy.type + '(' + (node.isEmpty() ? "*" : node) + ')';
}

QString realTestUrl(Ref& ref, const OptionalText& url) {
    // A blank URL counts as none, so it falls back to the setting too.
    return firstNonBlank(url, {ref.watch(appSettingProvider, &AppSettingProps::testUrl)});
}

std::optional<int> latency(Ref& ref, const QString& name, const OptionalText& testUrl) {
    const SelectedProxyState node = ref.watch(realSelectedProxyStateProvider(name));
    const QString url = ref.watch(realTestUrlProvider(testUrl));
    // The selector reduces the map to this one latency, so a published batch affects just the
    // entries whose own value differs. The lambda copies the node and the URL because it may run
    // after this function has returned.
    return ref.watch(delayDataSourceProvider, [=](const DelayMap& delays) { return delayOf(node, delays, url); });
}

} // namespace

const State<QList<Group>> groupsProvider{"groupsProvider", {}, collection};
const Derived<QList<Group>> currentGroupsStateProvider{"currentGroupsStateProvider", currentGroups};
const Family<Derived<QList<Group>>, QString> filterGroupsStateProvider{"filterGroupsStateProvider", matchingGroups};

const State<OptionalText> chainGroupNameProvider{"chainGroupNameProvider", std::nullopt};

// Without a current profile, this and the unfold set are those of a default `Profile`.
const Derived<SelectedMap> selectedMapProvider{
    "selectedMapProvider", [](Ref& ref) { return ref.watch(currentProfileProvider).value_or(Profile()).selectedMap; }};
const Derived<OrderedSet<QString>> unfoldSetProvider{
    "unfoldSetProvider", [](Ref& ref) { return ref.watch(currentProfileProvider).value_or(Profile()).unfoldSet; }};

const Family<Derived<OptionalText>, QString> proxyNameProvider{
    "proxyNameProvider", [](Ref& ref, const QString& group) { return ref.watch(selectedMapProvider).find(group); }};
const Family<Derived<OptionalText>, QString> selectedProxyNameProvider{"selectedProxyNameProvider", selectedProxyName};
const Family<Derived<SelectedProxyState>, QString> realSelectedProxyStateProvider{"realSelectedProxyStateProvider",
                                                                                  realSelectedProxy};
const Family<Derived<QString>, Proxy> proxyDescProvider{"proxyDescProvider", describeProxy};

const State<DelayMap> delayDataSourceProvider{"delayDataSourceProvider", DelayMap(), collection};
const Family<Derived<QString>, OptionalText> realTestUrlProvider{"realTestUrlProvider", realTestUrl};
const Family<Derived<std::optional<int>>, QString, OptionalText> delayProvider{"delayProvider", latency};

void mergeDelays(Container& container, const QList<Delay>& delays) {
    // Changes are collected in a copy and set once, so watchers see one update for the whole list
    // of results.
    DelayMap merged = container.read(delayDataSourceProvider);
    bool isChanged = false;
    for (const auto& [name, url, value] : delays) {
        // Compares with the copy, so if a node occurs twice in `delays` the later result stands:
        // 80 and then 95 leaves 95. The lookup by `value` adds nothing, while `[]` below creates
        // the map of a URL that is new.
        if (merged.value(url).value(name) != value) {
            merged[url][name] = value;
            isChanged = true;
        }
    }
    // A list without news must not reach `set`, as the provider is declared with
    // `ChangeRule::always`.
    if (isChanged) {
        container.set(delayDataSourceProvider, merged);
    }
}

} // namespace veltora
