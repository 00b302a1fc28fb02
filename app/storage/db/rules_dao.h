// The stored rules, and the links that place them in lists. A rule that is read carries the order key of its link.
#pragma once

#include "storage/db/query.h"
#include "storage/records/rule.h"

namespace veltora {

class RulesDao {
public:
    explicit RulesDao(SqlDatabase& database) : m_database(database) {}

    /// One list of a profile in ascending order or, without a profile, the global rules.
    Query<QList<Rule>> rulesOfProfileScene(std::optional<Id> profileId = {}, std::optional<RuleScene> scene = {});
    Query<QList<Rule>> customRulesOfProfile(Id profileId) { return rulesOfProfileScene(profileId, RuleScene::custom); }
    Query<int> customRulesCount(Id profileId);
    Query<QList<Id>> disabledRuleIds(Id profileId);

    /// The global rules and then the profile's added ones, each in descending order, without those it has disabled.
    Query<QList<Rule>> effectiveAddedRules(Id profileId);

    Task<> putRuleWithLink(const Rule& rule, std::optional<Id> profileId = {}, std::optional<RuleScene> scene = {});

    /// Moves a rule within one list. Yields the number of links that matched.
    Task<int> setLinkOrder(std::optional<Id> profileId, Id ruleId, std::optional<RuleScene> scene,
                           const QString& order);

    /// Switches a global rule off for one profile.
    Task<> putDisabledLink(Id profileId, Id ruleId);
    /// Yields whether there was one.
    Task<bool> deleteDisabledLink(Id profileId, Id ruleId);

    /// Deletes the rules from every list.
    Task<> deleteRules(const QList<Id>& ruleIds);

    /// Also deletes the rules that nothing links any more.
    Task<> replaceCustomRules(Id profileId, const QList<Rule>& rules);

    /// Touches only the profile's custom rules.
    Task<int> renameRuleTargets(Id profileId, const QString& newName, const QString& oldName);

private:
    SqlDatabase& m_database;
};

} // namespace veltora
