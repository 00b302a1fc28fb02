/*
 * Shows the global rules as switches for one profile, rebuilding the rows when the rules or the
 * profile's disabled ids change, while a toggle is just written through setGlobalRuleEnabled.
 */
#include "proxies/overrides/rules/global_rule_switches_model.h"

#include "proxies/overrides/override_edits.h"
#include "state/profiles/custom_overwrite.h"
#include "state/profiles/overrides.h"

namespace veltora {

void GlobalRuleSwitchesModel::start() {
    m_profileId = container().read(profileIdScope);
    listen(globalRulesProvider, [this] { update(); });
    listen(profileDisabledRuleIdsProvider(m_profileId), [this] { update(); });
    update();
}

void GlobalRuleSwitchesModel::update() {
    // Until the disabled ids have been read they count as none, so the rules show as switched on.
    const QList<Id> disabled = container().read(profileDisabledRuleIdsProvider(m_profileId)).data.value_or(QList<Id>());
    m_rows.setRows(mapped(currentRules(container(), RuleList::global()), [&](const Rule& rule) {
        return GlobalRuleRow{.key = rule.id, .line = ruleToLine(rule), .isEnabled = !disabled.contains(rule.id)};
    }));
}

void GlobalRuleSwitchesModel::setEnabled(const QString& key, bool isEnabled) {
    run(setGlobalRuleEnabled(&program(), m_profileId, key.toLongLong(), isEnabled));
}

} // namespace veltora
