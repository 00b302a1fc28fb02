// The edits of a profile's overrides and of the global rules. Each list shows a change at once; a refused write puts
// the list back and fails, and a change that reaches the current profile's configuration applies it again.
#pragma once

#include "base/provider/async_provider.h"
#include "storage/records/profile.h"
#include "storage/records/rule.h"
#include "storage/records/script.h"

namespace veltora {

/// One list of rules: a profile's custom or added ones, or, without a profile, the global added ones.
struct RuleList {
    std::optional<Id> profileId;
    std::optional<RuleScene> scene;

    static RuleList customOf(Id profileId) { return {profileId, RuleScene::custom}; }
    static RuleList addedOf(Id profileId) { return {profileId, RuleScene::added}; }
    static RuleList global() { return {}; }

    Streamed<QList<Rule>> provider() const;
    bool operator==(const RuleList&) const = default;
};

/// What the list shows now; empty while it loads.
QList<Rule> currentRules(Container& container, const RuleList& list);

/// Replaces the rule with the same id, or puts it first with a key before the first rule's.
Task<> putRule(Container* container, RuleList list, Rule rule);
Task<> deleteRules(Container* container, RuleList list, QList<Id> ruleIds);
/// `to` is the place that the rule takes in the reordered list. Its key is made before anything is shown.
Task<> moveRule(Container* container, RuleList list, qsizetype from, qsizetype to);

Task<> setGlobalRuleEnabled(Container* container, Id profileId, Id ruleId, bool isEnabled);

/// Stores what `edit` makes of the profile; nothing when there is no such profile.
Task<> updateProfileInList(Container* container, Id profileId, std::function<void(Profile&)> edit);

/// Replaces the profile's groups and custom rules by those of its file, with ids of their own. Yields the rule lines
/// that were left out because their type is unknown.
Task<QStringList> quickFillOverride(Container* container, Id profileId);

/// The script's text, as its file has it.
Task<QString> readScriptText(Container* container, Id scriptId);
/// Writes the record and, when given, the text.
Task<> saveScript(Container* container, Script script, std::optional<QString> text);
Task<> deleteScript(Container* container, Id scriptId);

/// For a change that concerns the profile, or with none the global rules: the current profile is applied anew.
void applyIfCurrent(Container& container, std::optional<Id> profileId);

} // namespace veltora
