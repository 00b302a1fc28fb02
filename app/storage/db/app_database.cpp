/*
 * Opens the database and carries out the writes that span several tables. Each is a single lambda
 * given to m_database.write, so its steps take effect together or not at all. The lambdas hold
 * copies of the arguments, since they may run after the caller's references are gone.
 */
#include "storage/db/app_database.h"

#include "storage/db/schema.h"
#include "storage/db/write_steps.h"
#include "storage/records/migration_data.h"

namespace veltora {
namespace {

template <class R>
void replaceAll(SqlConnection& sql, const SqlTable<R>& table, const QList<R>& records) {
    // WHERE TRUE keeps SQLite from its truncate shortcut, which empties a table without calling
    // the update hook.
    sql.execute("DELETE FROM " + table.name() + " WHERE TRUE");
    for (const R& record : records) {
        table.upsert(sql, record);
    }
}

void addImportedProfiles(SqlConnection& sql, const QList<Profile>& profiles) {
    // An import that was cut short before the settings were saved has left the same profiles under other ids.
    for (const Profile& profile : profiles) {
        // IS also matches two null dates, which "=" would not.
        sql.execute("DELETE FROM profiles WHERE label = ? AND url = ? AND last_update_date IS ?", profile.label,
                    profile.url, profile.lastUpdateDate);
    }
    // A second loop, so that two equal profiles within one import do not delete each other.
    for (const Profile& profile : profiles) {
        profilesTable.upsert(sql, profile);
    }
}

} // namespace

// m_database is declared first, so it exists before the DAOs that refer to it and outlives them.
AppDatabase::AppDatabase(const AppPaths& paths, const Clock& clock)
    : m_database(paths.databasePath(), prepareSchema), iconRecordsDao(m_database, clock) {}

Task<> AppDatabase::replaceCustomOverride(Id profileId, const QList<ProxyGroup>& groups, const QList<Rule>& rules) {
    return m_database.write([=](SqlConnection& sql) {
        writeProxyGroups(sql, profileId, groups);
        writeCustomRules(sql, profileId, rules);
    });
}

Task<> AppDatabase::importMigrationData(const MigrationData& data) {
    return m_database.write([data](SqlConnection& sql) {
        addImportedProfiles(sql, data.profiles);
        replaceAll(sql, scriptsTable, data.scripts);
        replaceAll(sql, rulesTable, data.rules);
        writeAllLinks(sql, data.links);
        writeProxyGroups(sql, std::nullopt, data.proxyGroups);
    });
}

} // namespace veltora
