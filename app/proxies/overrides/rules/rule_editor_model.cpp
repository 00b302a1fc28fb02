/*
 * Edits one rule that lives in the scoped ruleProvider rather than in the model: the getters read
 * it from there, and the setters and pickers change it through updateEditedRule. Nothing is
 * written to the profile's custom rules before saveEditedRule, which both the save button and a
 * yes in mayLeave go through. start() keeps the rule as it was opened, and mayLeave compares
 * against that copy to see whether there is anything to lose.
 */
#include "proxies/overrides/rules/rule_editor_model.h"

#include "l10n/messages.h"
#include "proxies/overrides/override_edits.h"
#include "state/profiles/custom_overwrite.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/guarded_pop_scope.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

QVariantMap pickerRow(const QString& name, const QString& subtitle = {}) {
    return {{"name", name}, {"subtitle", subtitle}};
}

QVariantMap pickerSection(const QString& title, const QVariantList& rows) {
    return {{"title", title}, {"rows", rows}};
}

QVariantList namesSection(const QStringList& names) {
    return {pickerSection({}, mapped(names, [](const QString& name) { return QVariant(pickerRow(name)); }))};
}

// Setting a field to empty text stores an empty string, not none, so both have to count as
// missing.
bool isBlank(const std::optional<QString>& text) {
    return !text || text->isEmpty();
}

} // namespace

// Returns the first gap in the order of the checks. MATCH needs a target alone, RULE_SET a rule
// set and a target, SUB_RULE a content and a sub rule, and the other types a content and a target.
// A RULE_SET rule with a provider but no target passes the first check, skips the two in the
// middle and ends with the split strategy message.
std::optional<QString> missingPartOf(const Rule& rule) {
    using enum RuleAction;
    if (rule.ruleAction == RULE_SET && isBlank(rule.ruleProvider)) {
        return messages::proxyProvidersNotEmpty();
    }
    if (rule.ruleAction != RULE_SET && rule.ruleAction != MATCH && isBlank(rule.content)) {
        return messages::contentNotEmpty();
    }
    if (rule.ruleAction == SUB_RULE && isBlank(rule.subRule)) {
        return messages::subRuleNotEmpty();
    }
    if (rule.ruleAction != SUB_RULE && isBlank(rule.ruleTarget)) {
        return messages::splitStrategyNotEmpty();
    }
    return std::nullopt;
}

void RuleEditorModel::start() {
    // Taken before the user can edit anything; a later copy would hide changes from mayLeave.
    m_initial = rule();
    m_profileId = container().read(profileIdScope);
    watch(ruleProvider);
    watch(customOverwriteDateProvider(m_profileId));
    new GuardedPopScope(this, [this] { return mayLeave(); });
}

Rule RuleEditorModel::rule() const {
    return container().read(ruleProvider);
}

RuleEditorModel::Field RuleEditorModel::secondField() const {
    switch (rule().ruleAction) {
    case RuleAction::MATCH:
        return NoField;
    case RuleAction::RULE_SET:
        return RuleSetField;
    default:
        return ContentField;
    }
}

QString RuleEditorModel::target() const {
    return (isSubRule() ? rule().subRule : rule().ruleTarget).value_or(QString());
}

bool RuleEditorModel::isTargetInvalid() const {
    // Only a real target is checked against the profile's names; a sub rule is not reported as
    // invalid here.
    return !isSubRule() && !container().read(customOverwriteTargetIsValidProvider(m_profileId, rule().ruleTarget));
}

// Edits a copy and stores it only when it differs, so a text field that reports back the content
// it was just given causes no further write to ruleProvider.
void RuleEditorModel::updateEditedRule(const std::function<void(Rule&)>& edit) {
    Rule edited = rule();
    edit(edited);
    if (edited != rule()) {
        container().set(ruleProvider, edited);
    }
}

void RuleEditorModel::setContent(const QString& text) {
    updateEditedRule([&text](Rule& rule) { rule.content = text; });
}

void RuleEditorModel::setNoResolve(bool isOn) {
    updateEditedRule([isOn](Rule& rule) { rule.noResolve = isOn; });
}

void RuleEditorModel::setSrc(bool isOn) {
    updateEditedRule([isOn](Rule& rule) { rule.src = isOn; });
}

// Builds the sections for the wanted picker, waits for the page and writes the chosen name into
// the matching field. The name shown in a row is also the value that comes back, so types make the
// round trip through nameOf and valueNamed.
Task<> RuleEditorModel::pick(Picker picker) {
    QString title;
    QVariantList sections;
    QString emptyText;
    QString current;
    if (picker == Picker::type) {
        title = messages::proxyType();
        current = typeName();
        sections = {pickerSection({}, mapped(valuesOf<RuleAction>(), [](RuleAction action) {
                                      return QVariant(
                                          pickerRow(nameOf(action), messages::lookupText(ruleDescriptionKey(action))));
                                  }))};
    } else if (picker == Picker::target) {
        const CustomOverwriteDate known = container().read(customOverwriteDateProvider(m_profileId));
        title = messages::splitStrategy();
        current = target();
        const auto groupRow = [](const ProxyGroup& group) {
            return QVariant(pickerRow(group.name, nameOf(group.type)));
        };
        const auto proxyRow = [](const Proxy& proxy) { return QVariant(pickerRow(proxy.name, proxy.type)); };
        sections = {pickerSection(messages::basicStrategy(),
                                  mapped(valuesOf<RuleTarget>(),
                                         [](RuleTarget target) { return QVariant(pickerRow(nameOf(target))); })),
                    pickerSection(messages::ruleTarget(), mapped(known.proxyGroups, groupRow)),
                    pickerSection(messages::proxies(), mapped(known.proxies, proxyRow))};
    } else {
        // A configuration that has not been read yet counts as an empty one: there are then no
        // names, no sections are passed, and the page has emptyText to show instead.
        const ClashConfig config = container().read(clashConfigProvider(m_profileId)).data.value_or(ClashConfig());
        const bool isRuleSet = picker == Picker::ruleSet;
        title = isRuleSet ? messages::ruleSet() : messages::subRule();
        emptyText = isRuleSet ? messages::proxyProvidersEmpty() : messages::subRuleEmpty();
        current = isRuleSet ? ruleSet() : target();
        const QStringList names = isRuleSet ? config.ruleProviders : config.subRules;
        sections = names.isEmpty() ? QVariantList() : namesSection(names);
    }
    const QVariant chosen = co_await pushPage(
        this,
        {.source = "Proxies/overrides/rules/RulePickerPage.qml",
         .properties = {{"title", title}, {"sections", sections}, {"current", current}, {"emptyText", emptyText}}});
    // Without a choice the result is an invalid variant; going on would put an empty name into the
    // rule.
    if (!chosen.isValid()) {
        co_return;
    }
    const QString name = chosen.toString();
    // The edit has run by the time updateEditedRule returns, so capturing the name by reference is
    // enough.
    updateEditedRule([picker, &name](Rule& rule) {
        switch (picker) {
        case Picker::type:
            // A name that belongs to no type keeps the present one. The other fields are left
            // alone, so going from RULE_SET to another type and back finds the same rule set
            // again.
            rule.ruleAction = valueNamed<RuleAction>(name).value_or(rule.ruleAction);
            break;
        case Picker::ruleSet:
            rule.ruleProvider = name;
            break;
        case Picker::target:
            rule.ruleTarget = name;
            break;
        case Picker::subRule:
            rule.subRule = name;
            break;
        }
    });
}

void RuleEditorModel::explainTarget() {
    run(showConfirmDialog(this, {.text = messages::invalidPolicy(target())}));
}

// True means that the rule was complete and its write has been started, not that the write has
// succeeded.
Task<bool> RuleEditorModel::saveEditedRule() {
    Rule edited = rule();
    if (const std::optional<QString> missing = missingPartOf(edited)) {
        co_await showConfirmDialog(this, {.text = *missing, .offersCancel = false});
        co_return false;
    }
    // -1 marks a rule that has never been stored. The new id goes into the local copy, and the
    // rule in ruleProvider keeps its -1.
    if (edited.id == -1) {
        edited.id = nextSnowflakeId();
    }
    // The sheet closes at once; a refused write puts the list back and is shown by the program, not by the sheet.
    spawn(safeRun(&program(), putRule(&program(), RuleList::customOf(m_profileId), edited)));
    co_return true;
}

Task<> RuleEditorModel::saveAndClose() {
    if (co_await saveEditedRule()) {
        closeSheetWithResult(this);
    }
}

Task<bool> RuleEditorModel::mayLeave() {
    if (rule() == m_initial) {
        co_return true;
    }
    const auto answer = co_await showConfirmDialog(this, {.text = messages::dataChangedSave()});
    // Anything but a yes leaves and drops the edits, a dismissed question included. A yes leaves
    // only if the rule is complete; otherwise the sheet stays open so that the missing part can be
    // filled in.
    co_return answer != true || co_await saveEditedRule();
}

Task<> RuleEditorModel::askAndDelete() {
    const auto answer = co_await showConfirmDialog(this, {.text = messages::deleteTip(messages::rule())});
    if (answer != true) {
        co_return;
    }
    // Read before the sheet closes, which takes this model with it.
    Container* program = &this->program();
    const Id ruleId = rule().id;
    closeSheetWithResult(this);
    co_await deleteRules(program, RuleList::customOf(m_profileId), {ruleId});
}

} // namespace veltora
