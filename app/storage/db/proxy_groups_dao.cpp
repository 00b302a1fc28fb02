/*
 * Stores the proxy groups of profiles and answers queries about them. The queries name the
 * proxy_groups table, so that whoever watches them gets a fresh answer after it changes. Groups
 * list their members by name, so a new name has to be carried into those lists by
 * renameGroupInProxyLists, which leaves the name of the group itself alone.
 */
#include "storage/db/proxy_groups_dao.h"

#include "storage/db/write_steps.h"

namespace veltora {
namespace {

QList<ProxyGroup> selectGroups(SqlConnection& sql, Id profileId) {
    // The id settles the sequence of groups with equal or missing order keys.
    return proxyGroupsTable.select(sql, R"(WHERE profile_id = ? ORDER BY "order" NULLS LAST, id)", profileId);
}

} // namespace

Query<QList<ProxyGroup>> ProxyGroupsDao::proxyGroupsOfProfile(Id profileId) {
    return {m_database, {proxyGroupsTable.name()}, [=](SqlConnection& sql) { return selectGroups(sql, profileId); }};
}

Query<int> ProxyGroupsDao::proxyGroupsCount(Id profileId) {
    return {m_database, {proxyGroupsTable.name()}, [=](SqlConnection& sql) {
                return sql.selectNumber("SELECT count(*) FROM proxy_groups WHERE profile_id = ?", profileId);
            }};
}

Task<> ProxyGroupsDao::saveProxyGroup(Id profileId, const std::optional<QString>& order, ProxyGroup group) {
    // A group that already names profile 3 stays in 3 even when it is saved with profile 5.
    group.profileId = group.profileId.value_or(profileId);
    group.order = order ? order : group.order;
    return m_database.write([group](SqlConnection& sql) { proxyGroupsTable.upsert(sql, group); });
}

Task<int> ProxyGroupsDao::deleteProxyGroup(Id profileId, const QString& name) {
    return m_database.execute("DELETE FROM proxy_groups WHERE profile_id = ? AND name = ?", profileId, name);
}

Task<> ProxyGroupsDao::replaceProxyGroups(std::optional<Id> profileId, const QList<ProxyGroup>& groups) {
    return m_database.write([=](SqlConnection& sql) { writeProxyGroups(sql, profileId, groups); });
}

Task<> ProxyGroupsDao::renameGroupInProxyLists(Id profileId, const QString& newName, const QString& oldName) {
    return m_database.write([=](SqlConnection& sql) {
        // Reading and writing share one transaction, so no other write can change the groups in
        // between.
        for (ProxyGroup& group : selectGroups(sql, profileId)) {
            // Only whole members match: renaming A to B turns A, AB, A into B, AB, B. Groups that
            // lack the old name are not written.
            if (group.proxies && group.proxies->contains(oldName)) {
                std::ranges::replace(*group.proxies, oldName, newName);
                proxyGroupsTable.upsert(sql, group);
            }
        }
    });
}

} // namespace veltora
