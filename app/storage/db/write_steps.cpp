/*
 * Replaces whole sets of rows: the old ones are deleted, then the new ones are written in list
 * order. No function here opens a transaction, so callers need one around them; otherwise a
 * failure after the DELETE would lose the old rows.
 */
#include "storage/db/write_steps.h"

#include "base/order_key.h"

namespace veltora {
namespace {

// Works on its own copy of the list, since it overwrites each record's `order`; the position in
// the list alone decides.
template <class R>
void upsertInOrder(SqlConnection& sql, const SqlTable<R>& table, QList<R> records) {
    const QStringList keys = generateOrderKeys(records.size());
    for (qsizetype index = 0; index < records.size(); ++index) {
        records[index].order = keys[index];
        table.upsert(sql, records[index]);
    }
}

} // namespace

void writeAllLinks(SqlConnection& sql, const QList<ProfileRuleLink>& links) {
    // Without a WHERE, SQLite clears the table by a shortcut that skips the update hook, and
    // watchers would not hear of it when `links` is empty.
    sql.execute("DELETE FROM profile_rule_mapping WHERE TRUE");
    upsertInOrder(sql, linksTable, links);
}

void writeCustomRules(SqlConnection& sql, Id profileId, const QList<Rule>& rules) {
    QList<ProfileRuleLink> links;
    for (const Rule& rule : rules) {
        rulesTable.upsert(sql, rule);
        links.append({.profileId = profileId, .ruleId = rule.id, .scene = RuleScene::custom});
    }
    sql.execute("DELETE FROM profile_rule_mapping WHERE profile_id = ? AND scene = 'custom'", profileId);
    upsertInOrder(sql, linksTable, links);
    // Must come last, because the new rules have no links until the line above. If a profile had
    // custom rules 1 and 2 and now gets 2 and 3, rule 1 goes here unless another link still uses
    // it.
    deleteUnlinkedRules(sql);
}

void deleteUnlinkedRules(SqlConnection& sql) {
    sql.execute("DELETE FROM rules WHERE id NOT IN (SELECT rule_id FROM profile_rule_mapping)");
}

void writeProxyGroups(SqlConnection& sql, std::optional<Id> profileId, const QList<ProxyGroup>& groups) {
    // `?1` stands twice for the same parameter. Without a profile it is NULL and every row
    // matches; with profile 7 only the rows of 7 do.
    sql.execute("DELETE FROM proxy_groups WHERE ?1 IS NULL OR profile_id = ?1", profileId);
    upsertInOrder(sql, proxyGroupsTable, mapped(groups, [&](ProxyGroup group) {
                      // The groups may come from a subscription, which has no say in whose they are.
                      group.profileId = profileId ? profileId : group.profileId;
                      return group;
                  }));
}

} // namespace veltora
