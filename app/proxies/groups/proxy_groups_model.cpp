/*
 * Turns the groups in customOverwriteDateProvider into rows, and builds them again whenever that
 * provider changes. The loading state comes from proxyGroupsProvider instead, the list that
 * moveProxyGroup() changes.
 */
#include "proxies/groups/proxy_groups_model.h"

#include "proxies/groups/proxy_group_list.h"
#include "state/profiles/custom_overwrite.h"
#include "state/profiles/overrides.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

void ProxyGroupsModel::start() {
    listen(customOverwriteDateProvider(profileId()), [this] { update(); });
    watch(proxyGroupsProvider(profileId()));
    update();
}

bool ProxyGroupsModel::isLoading() const {
    return !container().read(proxyGroupsProvider(profileId())).data.has_value();
}

Id ProxyGroupsModel::profileId() const {
    return container().read(profileIdScope);
}

void ProxyGroupsModel::update() {
    const Id profile = profileId();
    const QList<ProxyGroup> groups = container().read(customOverwriteDateProvider(profile)).proxyGroups;
    // Rows are keyed by the group's id, so a renamed or moved group keeps its key. Validity is
    // asked for each group against this profile.
    m_groups.setRows(mapped(groups, [&](const ProxyGroup& group) {
        return ProxyGroupRow{.key = group.id,
                             .name = group.name,
                             .typeName = nameOf(group.type),
                             .icon = group.icon.value_or(QString()),
                             .isAbnormal = !container().read(customOverwriteGroupIsValidProvider(profile, group))};
    }));
}

void ProxyGroupsModel::edit(int index) {
    const QList<ProxyGroup> groups = container().read(customOverwriteDateProvider(profileId())).proxyGroups;
    // Any index outside the list, not just -1, opens the form on a default group. The sheet gets a
    // copy through the override, so its edits do not reach this list before they are saved.
    const ProxyGroup group = index >= 0 && index < groups.size() ? groups[index] : ProxyGroup();
    spawn(showSheet(
        this,
        {.source = "Proxies/groups/ProxyGroupEditForm.qml", .overrides = {proxyGroupProvider.overrideWith(group)}},
        400));
}

void ProxyGroupsModel::move(int from, int to) {
    // The program's list: the write outlives this page.
    moveProxyGroup(program(), profileId(), from, to);
}

} // namespace veltora
