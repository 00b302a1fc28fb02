/*
 * Keeps rules apart from the links that place them: a row of rules holds the content, and a row of
 * profile_rule_mapping puts it into the list of a profile and scene, with an order of its own.
 * Reads join the two, so a rule appears once for each link that matches, and an unlinked one not
 * at all. The queries are built by linkedRulesQuery and thus watch both tables, and writes that
 * touch both do so in one transaction.
 */
#include "storage/db/rules_dao.h"

#include "storage/db/write_steps.h"

namespace veltora {
namespace {

const QString fromLinkedRules = " FROM rules JOIN profile_rule_mapping link ON link.rule_id = rules.id ";

// The link's order is appended after the table's own columns, so fromRow finds those in their
// usual places and row.last() is the order. `clauses` becomes part of the statement, so values
// belong in `parameters`.
QList<Rule> selectRules(SqlConnection& sql, const QString& clauses, const auto&... parameters) {
    const QString statement = "SELECT " + rulesTable.columnList() + R"(, link."order")" + fromLinkedRules + clauses;
    return mapped(sql.select(statement, parameters...), [](const SqlRow& row) {
        Rule rule = rulesTable.fromRow(row);
        rule.order = fromSql<std::optional<QString>>(row.last());
        return rule;
    });
}

// IS lets null match null, which "=" does not. Without a profile the scene is ignored and all
// global links match; profile 5 without a scene matches only those links of 5 whose scene is null.
QList<Rule> selectScene(SqlConnection& sql, std::optional<Id> profileId, std::optional<RuleScene> scene) {
    return selectRules(sql, R"(WHERE profile_id IS ?1 AND (?1 IS NULL OR scene IS ?2) ORDER BY link."order")",
                       profileId, scene);
}

// Both tables are named because moving a link changes the answer just as editing a rule does.
template <class Read>
Query<std::invoke_result_t<Read, SqlConnection&>> linkedRulesQuery(SqlDatabase& database, Read read) {
    return {database, {rulesTable.name(), linksTable.name()}, std::move(read)};
}

} // namespace

Query<QList<Rule>> RulesDao::rulesOfProfileScene(std::optional<Id> profileId, std::optional<RuleScene> scene) {
    return linkedRulesQuery(m_database, [=](SqlConnection& sql) { return selectScene(sql, profileId, scene); });
}

Query<int> RulesDao::customRulesCount(Id profileId) {
    return linkedRulesQuery(m_database, [=](SqlConnection& sql) -> int {
        return sql.selectNumber("SELECT count(*)" + fromLinkedRules + "WHERE profile_id = ? AND scene = 'custom'",
                                profileId);
    });
}

Query<QList<Id>> RulesDao::disabledRuleIds(Id profileId) {
    return linkedRulesQuery(m_database, [=](SqlConnection& sql) {
        return mapped(selectScene(sql, profileId, RuleScene::disabled), &Rule::id);
    });
}

Query<QList<Rule>> RulesDao::effectiveAddedRules(Id profileId) {
    // A null profile_id marks a global rule. Its test yields 1 and sorts before the 0 of the
    // profile's own: global orders a and b with an added c come out as b, a, c. Disabling goes by
    // rule id, whichever link brought the rule in.
    static constexpr const char* clauses = R"(
        WHERE (profile_id IS NULL OR (profile_id = ?1 AND scene = 'added'))
          AND rule_id NOT IN (SELECT rule_id FROM profile_rule_mapping WHERE profile_id = ?1 AND scene = 'disabled')
        ORDER BY profile_id IS NULL DESC, link."order" DESC)";
    return linkedRulesQuery(m_database, [=](SqlConnection& sql) { return selectRules(sql, clauses, profileId); });
}

Task<> RulesDao::putRuleWithLink(const Rule& rule, std::optional<Id> profileId, std::optional<RuleScene> scene) {
    return m_database.write([=](SqlConnection& sql) {
        rulesTable.upsert(sql, rule);
        // The order is written to the link because selectRules takes it from there.
        linksTable.upsert(sql, {.profileId = profileId, .ruleId = rule.id, .scene = scene, .order = rule.order});
    });
}

Task<int> RulesDao::setLinkOrder(std::optional<Id> profileId, Id ruleId, std::optional<RuleScene> scene,
                                 const QString& order) {
    // IS lets a null profile or scene match, so global rules can be moved too.
    return m_database.execute(
        R"(UPDATE profile_rule_mapping SET "order" = ? WHERE profile_id IS ? AND rule_id = ? AND scene IS ?)", order,
        profileId, ruleId, scene);
}

Task<> RulesDao::putDisabledLink(Id profileId, Id ruleId) {
    return m_database.write([=](SqlConnection& sql) {
        linksTable.upsert(sql, {.profileId = profileId, .ruleId = ruleId, .scene = RuleScene::disabled});
    });
}

Task<bool> RulesDao::deleteDisabledLink(Id profileId, Id ruleId) {
    // The link's id is derived from the link itself, so these fields must equal those that
    // putDisabledLink writes, or nothing is found.
    const QString key = profileRuleLinkKey({.profileId = profileId, .ruleId = ruleId, .scene = RuleScene::disabled});
    return m_database.write(
        [key](SqlConnection& sql) { return sql.execute("DELETE FROM profile_rule_mapping WHERE id = ?", key) > 0; });
}

Task<> RulesDao::deleteRules(const QList<Id>& ruleIds) {
    // The ids are bound as one JSON array, so there is no limit to their number.
    return m_database.write([ruleIds](SqlConnection& sql) {
        // json_each turns the array into rows; an empty list gives none and deletes nothing.
        sql.execute("DELETE FROM profile_rule_mapping WHERE rule_id IN (SELECT value FROM json_each(?))", ruleIds);
        sql.execute("DELETE FROM rules WHERE id IN (SELECT value FROM json_each(?))", ruleIds);
    });
}

Task<> RulesDao::replaceCustomRules(Id profileId, const QList<Rule>& rules) {
    return m_database.write([=](SqlConnection& sql) { writeCustomRules(sql, profileId, rules); });
}

Task<int> RulesDao::renameRuleTargets(Id profileId, const QString& newName, const QString& oldName) {
    // The parameters are bound in textual order: new name, old name, profile. The target is a
    // column of the rule and not of its link, so every list that shows the rule shows the new
    // target.
    static constexpr const char* statement = R"(
        UPDATE rules SET rule_target = ? WHERE rule_target = ?
           AND id IN (SELECT rule_id FROM profile_rule_mapping WHERE profile_id = ? AND scene = 'custom'))";
    return m_database.execute(statement, newName, oldName, profileId);
}

} // namespace veltora
