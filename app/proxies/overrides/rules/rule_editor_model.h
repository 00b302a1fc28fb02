// The editor of one custom rule, in a sheet with pages of its own for its pickers. It shows only the fields that the
// rule's type uses, and stores the rule in the profile's custom rules when it is complete.
#pragma once

#include "storage/records/rule.h"
#include "ui_kit/screen_model.h"

namespace veltora {

/// Why the rule cannot be stored yet, or none.
std::optional<QString> missingPartOf(const Rule& rule);

class RuleEditorModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    Q_PROPERTY(QString typeName READ typeName NOTIFY changed)
    Q_PROPERTY(Field secondField READ secondField NOTIFY changed)
    Q_PROPERTY(bool isSubRule READ isSubRule NOTIFY changed)
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(QString ruleSet READ ruleSet NOTIFY changed)
    /// The sub rule for a SUB_RULE rule, else the target.
    Q_PROPERTY(QString target READ target NOTIFY changed)
    Q_PROPERTY(bool isTargetInvalid READ isTargetInvalid NOTIFY changed)
    Q_PROPERTY(bool takesIpOptions READ takesIpOptions NOTIFY changed)
    Q_PROPERTY(bool noResolve READ noResolve NOTIFY changed)
    Q_PROPERTY(bool src READ src NOTIFY changed)

public:
    enum Field { NoField, ContentField, RuleSetField };
    Q_ENUM(Field)

    bool isNew() const { return rule().id == -1; }
    QString typeName() const { return nameOf(rule().ruleAction); }
    Field secondField() const;
    bool isSubRule() const { return rule().ruleAction == RuleAction::SUB_RULE; }
    QString content() const { return rule().content.value_or(QString()); }
    QString ruleSet() const { return rule().ruleProvider.value_or(QString()); }
    QString target() const;
    bool isTargetInvalid() const;
    bool takesIpOptions() const { return ruleTakesIpOptions(rule().ruleAction); }
    bool noResolve() const { return rule().noResolve; }
    bool src() const { return rule().src; }

    Q_INVOKABLE void setContent(const QString& text);
    Q_INVOKABLE void setNoResolve(bool isOn);
    Q_INVOKABLE void setSrc(bool isOn);
    Q_INVOKABLE void pickType() { run(pick(Picker::type)); }
    Q_INVOKABLE void pickRuleSet() { run(pick(Picker::ruleSet)); }
    Q_INVOKABLE void pickTarget() { run(pick(isSubRule() ? Picker::subRule : Picker::target)); }
    Q_INVOKABLE void explainTarget();
    Q_INVOKABLE void save() { run(saveAndClose()); }
    Q_INVOKABLE void deleteRule() { run(askAndDelete()); }

private:
    enum class Picker { type, ruleSet, target, subRule };

    void start() override;
    Rule rule() const;
    void updateEditedRule(const std::function<void(Rule&)>& edit);
    Task<> pick(Picker picker);
    /// False when something is missing, which it has shown.
    Task<bool> saveEditedRule();
    Task<> saveAndClose();
    Task<bool> mayLeave();
    Task<> askAndDelete();

    Rule m_initial;
    Id m_profileId = 0;
};

} // namespace veltora
