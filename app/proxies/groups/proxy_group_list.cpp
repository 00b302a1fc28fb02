/*
 * Applies changes to a profile's groups in two steps: the value in proxyGroupsProvider is replaced
 * at once, and a spawned task then writes the database. Each public change keeps the list as it
 * was shown, calls show() with the new one, and gives the old one and the write to store(), which
 * restores it on failure. Places are held by order keys that must rise strictly through the list.
 * As long as they do, a save or a move writes a single group; once withOrderKeys() has to renew
 * them, the whole list is written.
 */
#include "proxies/groups/proxy_group_list.h"

#include "base/order_key.h"
#include "state/actions/setup_action.h"
#include "state/profiles/overrides.h"
#include "state/safe_run.h"
#include "state/services.h"
#include "state/settings.h"
#include "storage/db/app_database.h"

namespace veltora {
namespace {

using Groups = QList<ProxyGroup>;

// Groups that have not been read yet give an empty list here, just as a profile without groups
// does.
Groups shownGroups(Container& container, Id profileId) {
    return container.read(proxyGroupsProvider(profileId)).data.value_or(Groups());
}

void show(Container& container, Id profileId, Groups groups) {
    // Only the data is replaced; the rest of the AsyncValue stays as it was read.
    AsyncValue<Groups> value = container.read(proxyGroupsProvider(profileId));
    value.data = std::move(groups);
    container.set(proxyGroupsProvider(profileId), std::move(value));
}

/// Writes what is shown already. A failure shows the list as it was and then as the database has it, since another
/// change may have been written meanwhile.
Task<> store(Container* container, Id profileId, Groups previous, Task<> write) {
    const auto restore = [container, profileId, previous] {
        show(*container, profileId, previous);
        container->invalidate(proxyGroupsProvider(profileId));
    };
    // The current profile is read after the write, since it may have changed while the write ran;
    // a change to any other profile is stored but not applied.
    if (co_await safeRun(container, runOrCleanup(container, std::move(write), restore)) &&
        container->read(currentProfileIdProvider) == profileId) {
        container->read(setupActionProvider).applyProfileDebounced();
    }
}

// These run on after their page has gone, so they end with the database rather than with it.
Task<> saveGroup(const QObject* /*lifetime*/, AppDatabase* database, Id profileId, ProxyGroup group,
                 std::optional<QString> oldName) {
    co_await database->proxyGroupsDao.saveProxyGroup(profileId, group.order, group);
    if (oldName) {
        co_await database->rulesDao.renameRuleTargets(profileId, group.name, *oldName);
        co_await database->proxyGroupsDao.renameGroupInProxyLists(profileId, group.name, *oldName);
    }
}

// The member lists in `groups` have been renamed by renameMembers() already, so only the rules are
// left to follow. The pair holds the old name first, while renameRuleTargets() takes the new one
// first.
Task<> replaceGroups(const QObject* /*lifetime*/, AppDatabase* database, Id profileId, Groups groups,
                     std::optional<std::pair<QString, QString>> rename) {
    co_await database->proxyGroupsDao.replaceProxyGroups(profileId, groups);
    if (rename) {
        co_await database->rulesDao.renameRuleTargets(profileId, rename->second, rename->first);
    }
}

Task<> deleteGroups(AppDatabase* database, Id profileId, QString name) {
    co_await database->proxyGroupsDao.deleteProxyGroup(profileId, name);
}

/// The members named `from` in the other groups are named `to` now.
void renameMembers(Groups& groups, const QString& from, const QString& to) {
    for (ProxyGroup& group : groups) {
        if (group.proxies) {
            std::ranges::replace(*group.proxies, from, to);
        }
    }
}

} // namespace

// Keys that are all present and strictly rising are kept, and an empty list counts as ordered.
// With keys a, b, b the check fails at index 2 and all three groups get new keys. The loop stops
// at the first failure, so the previous key is always set when it is read.
std::pair<Groups, bool> withOrderKeys(Groups groups) {
    bool isOrdered = true;
    for (qsizetype index = 0; index < groups.size() && isOrdered; ++index) {
        isOrdered = groups[index].order && (index == 0 || *groups[index - 1].order < *groups[index].order);
    }
    if (isOrdered) {
        return {std::move(groups), false};
    }
    // Groups without keys, or with equal ones, have no place between which a moved group could go.
    const QStringList keys = generateOrderKeys(groups.size());
    for (qsizetype index = 0; index < groups.size(); ++index) {
        groups[index].order = keys[index];
    }
    return {std::move(groups), true};
}

bool putProxyGroup(Container& container, Id profileId, ProxyGroup group) {
    const Groups previous = shownGroups(container, profileId);
    // The entry with the same id is the group itself, so saving it under an unchanged name passes.
    if (std::ranges::any_of(
            previous, [&](const ProxyGroup& other) { return other.name == group.name && other.id != group.id; })) {
        return false;
    }
    AppDatabase& database = container.read(appDatabaseProvider);
    // Comes after the name check, so a refused group records no icon. The record has a task of its
    // own, apart from the group's write.
    if (group.icon && !group.icon->isEmpty()) {
        spawn(database.iconRecordsDao.insertIconRecordAndPrune(*group.icon));
    }
    group.profileId = profileId;

    auto [shown, isRekeyed] = withOrderKeys(previous);
    const auto known = std::ranges::find(shown, group.id, &ProxyGroup::id);
    std::optional<QString> oldName;
    if (known != shown.end()) {
        // The old name must be read before the entry is overwritten. The order is taken from the
        // list, because its keys may just have been renewed and the edited copy would not know.
        oldName = known->name != group.name ? std::optional(known->name) : std::nullopt;
        group.order = known->order;
        *known = group;
        if (oldName) {
            renameMembers(shown, *oldName, group.name);
        }
    } else {
        // A new group goes last: its key follows the last one and has no upper bound. In an empty
        // list neither bound is set.
        group.order = orderKeyBetween(shown.isEmpty() ? std::nullopt : shown.last().order, std::nullopt);
        shown.append(group);
    }

    show(container, profileId, shown);
    // Renewed keys concern every group, so the whole list is replaced. Otherwise only this group
    // is saved, and saveGroup() renames it in the stored lists of the others.
    Task<> write = isRekeyed ? replaceGroups(database.lifetime(), &database, profileId, shown,
                                             oldName ? std::optional(std::pair(*oldName, group.name)) : std::nullopt)
                             : saveGroup(database.lifetime(), &database, profileId, group, oldName);
    spawn(store(&container, profileId, previous, std::move(write)));
    return true;
}

void moveProxyGroup(Container& container, Id profileId, qsizetype from, qsizetype to) {
    const Groups previous = shownGroups(container, profileId);
    if (from == to || from < 0 || to < 0 || from >= previous.size() || to >= previous.size()) {
        return;
    }
    AppDatabase& database = container.read(appDatabaseProvider);
    auto [keyed, isRekeyed] = withOrderKeys(previous);
    // With sound keys only the moved group needs another: A, B, C moved from 0 to 2 becomes B, C,
    // A, and A gets a key after that of C, with no upper bound.
    Groups moved = moveListItem(keyed, from, to);
    if (isRekeyed) {
        // The keys just made still follow the old order. Clearing them forces withOrderKeys() to
        // hand out new ones by the new places.
        moved = withOrderKeys(mapped(moved, [](ProxyGroup group) {
                    group.order.reset();
                    return group;
                })).first;
        show(container, profileId, moved);
        spawn(store(&container, profileId, previous, database.proxyGroupsDao.replaceProxyGroups(profileId, moved)));
        return;
    }
    // The key is made before anything is shown, so that a failure here leaves screen and database as they were.
    moved[to].order = orderKeyBetween(to > 0 ? moved[to - 1].order : std::nullopt,
                                      to + 1 < moved.size() ? moved[to + 1].order : std::nullopt);
    show(container, profileId, moved);
    spawn(store(&container, profileId, previous,
                database.proxyGroupsDao.saveProxyGroup(profileId, moved[to].order, moved[to])));
}

void deleteProxyGroup(Container& container, Id profileId, QString name) {
    const Groups previous = shownGroups(container, profileId);
    // Only the group itself goes from what is shown; the member lists of other groups still name
    // it there.
    show(container, profileId, filtered(previous, [&](const ProxyGroup& group) { return group.name != name; }));
    spawn(store(&container, profileId, previous, deleteGroups(&container.read(appDatabaseProvider), profileId, name)));
}

} // namespace veltora
