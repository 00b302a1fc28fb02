// The stored proxy groups that the user defines for profiles.
#pragma once

#include "storage/db/query.h"
#include "storage/records/proxy_group.h"

namespace veltora {

class ProxyGroupsDao {
public:
    explicit ProxyGroupsDao(SqlDatabase& database) : m_database(database) {}

    /// By order key; those without one come last.
    Query<QList<ProxyGroup>> proxyGroupsOfProfile(Id profileId);
    Query<int> proxyGroupsCount(Id profileId);

    /// A group that names a profile itself stays with it. Without `order`, the group keeps its own.
    Task<> saveProxyGroup(Id profileId, const std::optional<QString>& order, ProxyGroup group);

    /// Yields the number of deleted rows.
    Task<int> deleteProxyGroup(Id profileId, const QString& name);

    /// Without a profile, replaces the groups of all profiles.
    Task<> replaceProxyGroups(std::optional<Id> profileId, const QList<ProxyGroup>& groups);

    /// Renames the members that equal `oldName` in all groups of the profile.
    Task<> renameGroupInProxyLists(Id profileId, const QString& newName, const QString& oldName);

private:
    SqlDatabase& m_database;
};

} // namespace veltora
