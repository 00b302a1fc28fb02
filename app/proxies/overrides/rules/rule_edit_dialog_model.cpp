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

void RuleEditDialogModel::start() {
    m_rule = container().read(ruleProvider);
    m_type = m_rule.ruleAction;
    m_content = m_rule.content.value_or(QString());
    m_target = m_rule.ruleTarget.value_or(QString());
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
    const Rule rule{.id = isNew() ? nextSnowflakeId() : m_rule.id,
                    .ruleAction = m_type,
                    .content = m_content,
                    .ruleTarget = m_target,
                    .noResolve = m_noResolve,
                    .src = m_src,
                    .order = isNew() ? std::nullopt : m_rule.order};
    closeRoute(this, QVariant::fromValue(rule));
}

} // namespace veltora
