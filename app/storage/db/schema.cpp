/*
 * Brings the database to the current schema, going by the number that SQLite keeps as
 * user_version. A new file reports 0 and gets all tables and indexes, any other lower version is
 * upgraded as version 1, and a file at schemaVersion or above is left alone. The changes and the
 * new number share one transaction, so an upgrade that fails is tried again from the old state.
 */
#include "storage/db/schema.h"

#include "storage/db/write_steps.h"

namespace veltora {
namespace {

constexpr const char* ruleTargetIndex = "idx_rule_target ON rules (rule_target)";

void createIndex(SqlConnection& sql, const QString& definition) {
    sql.execute("CREATE INDEX IF NOT EXISTS " + definition);
}

void createSchema(SqlConnection& sql) {
    profilesTable.create(sql);
    scriptsTable.create(sql);
    rulesTable.create(sql);
    linksTable.create(sql);
    proxyGroupsTable.create(sql);
    iconRecordsTable.create(sql);
    createIndex(sql, ruleTargetIndex);
    createIndex(sql, R"(idx_profile_scene_order ON profile_rule_mapping (profile_id, scene, "order"))");
    createIndex(sql, R"(idx_profile_name_order ON proxy_groups (profile_id, name, "order"))");
    createIndex(sql, "last_accessed_url ON icon_records (last_accessed, url)");
}

/// The orders of version 1 are no order keys, and need not even be texts.
void repairLinkOrderKeys(SqlConnection& sql) {
    // NULL stands where fromRow expects the order, so the old values are not read as keys; they
    // only decide the sequence of the rows. The columns must keep the sequence that linksTable
    // uses.
    const auto rows = sql.select(R"(SELECT id, profile_id, rule_id, scene, NULL FROM profile_rule_mapping
                                    ORDER BY scene, "order" DESC, id DESC)");
    writeAllLinks(sql, mapped(rows, [](const SqlRow& row) { return linksTable.fromRow(row); }));
}

/// Version 1 kept a rule as its line, in the column `value`.
void upgradeRulesTable(SqlConnection& sql) {
    const QStringList columns =
        mapped(sql.select("PRAGMA table_info(rules)"), [](const SqlRow& row) { return fromSql<QString>(row[1]); });
    // table_info gives no rows for a table that does not exist.
    if (columns.isEmpty()) {
        rulesTable.create(sql);
        return;
    }
    if (columns.contains("rule_action")) {
        return;
    }
    // SQLite adds a NOT NULL column only with a default that is not null; the upserts below then
    // replace these values.
    for (const char* added :
         {"rule_action TEXT NOT NULL DEFAULT ''", "content TEXT", "rule_target TEXT", "rule_provider TEXT",
          "sub_rule TEXT", "no_resolve INTEGER NOT NULL DEFAULT 0", "src INTEGER NOT NULL DEFAULT 0"}) {
        sql.execute(QString("ALTER TABLE rules ADD COLUMN ") + added);
    }
    // The lines are read into memory first, because the next statement drops the column that holds
    // them.
    const auto lines = sql.select("SELECT id, value FROM rules");
    sql.execute("ALTER TABLE rules DROP COLUMN value");
    for (const SqlRow& row : lines) {
        // Each rule keeps its id, so the links still find it.
        rulesTable.upsert(sql, parseRuleLine(fromSql<QString>(row[1]), fromSql<Id>(row[0])));
    }
    // Not possible earlier, since the index needs the added column rule_target.
    createIndex(sql, ruleTargetIndex);
}

void upgradeFromVersion1(SqlConnection& sql) {
    proxyGroupsTable.create(sql);
    iconRecordsTable.create(sql);
    repairLinkOrderKeys(sql);
    upgradeRulesTable(sql);
}

} // namespace

void prepareSchema(SqlConnection& sql) {
    const qint64 version = sql.selectNumber("PRAGMA user_version");
    if (version >= schemaVersion) {
        return;
    }
    sql.transaction([&] {
        if (version == 0) {
            createSchema(sql);
        } else {
            upgradeFromVersion1(sql);
        }
        sql.execute(QString("PRAGMA user_version = %1").arg(schemaVersion));
    });
}

} // namespace veltora
