// The compact editor of an added rule: a type, a content, a target and, where the type takes them, the two IP options.
// It closes with the finished rule and stores nothing itself.
#pragma once

#include "storage/records/rule.h"
#include "ui_kit/screen_model.h"

namespace veltora {

/// The types that are made of a content and a target alone.
QList<RuleAction> editableRuleActions();

class RuleEditDialogModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    Q_PROPERTY(QString typeKeyword READ typeKeyword NOTIFY changed)
    Q_PROPERTY(bool takesIpOptions READ takesIpOptions NOTIFY changed)
    Q_PROPERTY(QString content MEMBER m_content NOTIFY changed)
    Q_PROPERTY(QString target MEMBER m_target NOTIFY changed)
    Q_PROPERTY(bool src MEMBER m_src NOTIFY changed)
    Q_PROPERTY(bool noResolve MEMBER m_noResolve NOTIFY changed)
    Q_PROPERTY(QStringList targetChoices READ targetChoices CONSTANT)
    Q_PROPERTY(QString contentError MEMBER m_contentError NOTIFY changed)
    Q_PROPERTY(QString targetError MEMBER m_targetError NOTIFY changed)

public:
    bool isNew() const { return m_rule.id == -1; }
    QString typeKeyword() const { return ruleKeyword(m_type); }
    bool takesIpOptions() const { return ruleTakesIpOptions(m_type); }
    static QStringList targetChoices();

    Q_INVOKABLE void pickType() { run(askForType()); }
    /// Closes with the rule when both fields are filled, else says what is missing under them.
    Q_INVOKABLE void submit();

private:
    void start() override;
    Task<> askForType();
    std::optional<QString>& contentOf(Rule& rule) const;
    std::optional<QString>& targetOf(Rule& rule) const;

    Rule m_rule;
    RuleAction m_type = RuleAction::DOMAIN;
    QString m_content;
    QString m_target;
    bool m_src = false;
    bool m_noResolve = false;
    QString m_contentError;
    QString m_targetError;
};

} // namespace veltora
