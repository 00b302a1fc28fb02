// The program's database: its data-access objects, and the transactions that span several of them.
#pragma once

#include "base/app_paths.h"
#include "storage/db/icon_records_dao.h"
#include "storage/db/profiles_dao.h"
#include "storage/db/proxy_groups_dao.h"
#include "storage/db/rules_dao.h"
#include "storage/db/scripts_dao.h"

namespace veltora {

struct MigrationData;

/// Operations run in the order they were called, awaited or not, and each write is a transaction.
class AppDatabase {
    SqlDatabase m_database;

public:
    /// The file is not touched before the first operation.
    AppDatabase(const AppPaths& paths, const Clock& clock);

    /// Replaces a profile's proxy groups and custom rules together.
    Task<> replaceCustomOverride(Id profileId, const QList<ProxyGroup>& groups, const QList<Rule>& rules);

    /// Adds the profiles, and replaces all scripts, rules, links and proxy groups.
    Task<> importMigrationData(const MigrationData& data);

    /// For good: later operations fail rather than make the file anew.
    Task<> close() { return m_database.close(); }

    /// Dies with the database: the owner of a task that goes on to use it after a wait.
    const QObject* lifetime() const { return &m_database; }

    ProfilesDao profilesDao{m_database};
    ScriptsDao scriptsDao{m_database};
    RulesDao rulesDao{m_database};
    ProxyGroupsDao proxyGroupsDao{m_database};
    IconRecordsDao iconRecordsDao;
};

} // namespace veltora
