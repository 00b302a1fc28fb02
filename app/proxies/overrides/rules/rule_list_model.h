// One list of rules on screen: a profile's custom or added rules, or the global ones. The user selects, deletes, moves,
// adds and edits; the custom rules in the editor sheet, the others in the compact dialog.
#pragma once

#include "proxies/overrides/override_edits.h"
#include "state/page_state.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

#include <QColor>

namespace veltora {

/// How a rule's target reads beside the profile's names.
enum class TargetTone { plain, direct, reject, invalid };

struct RuleRow {
    Id key = 0;
    QString typeName;
    QString payload;
    QString target;
    TargetTone tone = TargetTone::plain;
    bool isSelected = false;
    bool operator==(const RuleRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(RuleRow, (), (key, typeName, payload, target, tone, isSelected))

/// `knownTargets` and `knownSubRules` are the profile's names; without them nothing but the built-in targets counts.
struct TargetCheck {
    bool allowsMatch = false;
    std::optional<QStringList> knownTargets;
    QStringList knownSubRules;
};
TargetTone targetToneOf(const Rule& rule, const TargetCheck& check);

/// `colour` with its hue turned halfway towards that of `towards`, by 15 degrees at most, so that it sits with the
/// theme; chroma and tone stay.
QColor harmonized(const QColor& colour, const QColor& towards);

class RuleListModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind MEMBER m_kind NOTIFY changed)
    Q_PROPERTY(veltora::KeyedListModel* rules READ rules CONSTANT)
    Q_PROPERTY(bool isSelecting READ isSelecting NOTIFY changed)
    /// Until the stored rules have been read, which the empty list is not to stand for.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)

public:
    enum Kind { Custom, Added, Global };
    Q_ENUM(Kind)
    /// `TargetTone` for QML.
    enum Tone { Plain, Direct, Reject, Invalid };
    Q_ENUM(Tone)

    KeyedListModel* rules() { return &m_rows; }
    bool isSelecting() const { return !selection().isEmpty(); }
    bool isLoading() const { return !container().read(m_list.provider()).data.has_value(); }

    Q_INVOKABLE void add() { run(edit(std::nullopt)); }
    Q_INVOKABLE void edit(const QString& key);
    Q_INVOKABLE void toggleSelection(const QString& key);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void deleteSelected() { run(askAndDelete()); }
    Q_INVOKABLE void move(int from, int to);
    Q_INVOKABLE void explainTarget(const QString& key);
    /// Back with a selection clears it; without one the page goes.
    Q_INVOKABLE void leave();
    Q_INVOKABLE static QColor harmonizedColor(const QColor& colour, const QColor& towards) {
        return harmonized(colour, towards);
    }

private:
    void start() override;
    void update();
    QSet<QString> selection() const;
    State<QSet<QString>> selectionProvider() const { return itemsProvider(m_selectionKey); }
    std::optional<Rule> ruleOf(const QString& key) const;
    Task<> edit(std::optional<Rule> rule);
    Task<> askAndDelete();

    Kind m_kind = Custom;
    RuleList m_list;
    QString m_selectionKey;
    KeyedList<RuleRow> m_rows;
};

} // namespace veltora
