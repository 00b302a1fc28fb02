#include "proxies/overrides/rules/rule_edit_dialog_model.h"

#include "l10n/messages.h"
#include "state/profiles/custom_overwrite.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

QList<RuleAction> editableRuleActions() {
    using enum RuleAction;
    return filtered(valuesOf<RuleAction>(),
                    [](RuleAction action) { return action != MATCH && action != RULE_SET && action != SUB_RULE; });
}

QStringList RuleEditDialogModel::targetChoices() {
    return mapped(valuesOf<RuleTarget>(), nameOf<RuleTarget>) << nameOf(RuleAction::MATCH);
}

// A stored rule set or sub rule rule keeps its type, and its two fields then stand for what its line holds in
// their place: the rule set after the type, the sub rule at the end.
std::optional<QString>& RuleEditDialogModel::contentOf(Rule& rule) const {
    return m_type == RuleAction::RULE_SET ? rule.ruleProvider : rule.content;
}

std::optional<QString>& RuleEditDialogModel::targetOf(Rule& rule) const {
    return m_type == RuleAction::SUB_RULE ? rule.subRule : rule.ruleTarget;
}

void RuleEditDialogModel::start() {
    m_rule = container().read(ruleProvider);
    m_type = m_rule.ruleAction;
    m_content = contentOf(m_rule).value_or(QString());
    m_target = targetOf(m_rule).value_or(QString());
    m_src = m_rule.src;
    m_noResolve = m_rule.noResolve;
    emit changed();
}

Task<> RuleEditDialogModel::askForType() {
    const QList<RuleAction> actions = editableRuleActions();
    const auto chosen = co_await showOptionsDialog(this, messages::ruleName(), mapped(actions, ruleKeyword),
                                                   static_cast<int>(actions.indexOf(m_type)));
    if (chosen) {
        m_type = actions[*chosen];
        emit changed();
    }
}

void RuleEditDialogModel::submit() {
    m_contentError = m_content.isEmpty() ? messages::emptyTip(messages::content()) : QString();
    m_targetError = m_target.isEmpty() ? messages::emptyTip(messages::ruleTarget()) : QString();
    emit changed();
    if (!m_contentError.isEmpty() || !m_targetError.isEmpty()) {
        return;
    }
    // What the dialog does not edit stays as the rule had it.
    Rule rule = m_rule;
    if (isNew()) {
        rule.id = nextSnowflakeId();
        rule.order.reset();
    }
    if (m_type != m_rule.ruleAction) {
        // A rule given another type holds only what that type uses: no rule set or sub rule of the old one.
        rule.ruleProvider.reset();
        rule.subRule.reset();
    }
    rule.ruleAction = m_type;
    contentOf(rule) = m_content;
    targetOf(rule) = m_target;
    rule.noResolve = m_noResolve;
    rule.src = m_src;
    closeRoute(this, QVariant::fromValue(rule));
}

} // namespace veltora
