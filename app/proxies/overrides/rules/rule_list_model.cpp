/*
 * Turns one stored list of rules into rows and carries out what the user does with them. start()
 * picks the list from the kind and listens to it, to the selection and, for custom rules, to the
 * profile's names; a change in one of them makes update() rebuild the rows. The selection is a set
 * of rule ids as text, kept in the container under a key of this model's own. Edits, deletions and
 * moves are written to m_list, and the rows follow from its provider.
 */
#include "proxies/overrides/rules/rule_list_model.h"

#include "l10n/messages.h"
#include "state/page_state.h"
#include "state/profiles/custom_overwrite.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/navigation.h"
#include "ui_kit/theme/color/color_math.h"
#include "ui_kit/theme/color/hct.h"

namespace veltora {
namespace {

QString targetOf(const Rule& rule) {
    return (rule.ruleAction == RuleAction::SUB_RULE ? rule.subRule : rule.ruleTarget).value_or(QString());
}

/// What "Add" starts from.
Rule newRule() {
    // The id -1 tells both editors that the rule is new, and they replace it with a fresh id when
    // it is submitted.
    return {.id = -1, .ruleTarget = nameOf(RuleTarget::DIRECT)};
}

} // namespace

// Built-in targets are settled first and in any letter case, so "direct" gets the same tone as
// "DIRECT". Sub rules skip that part: one that happens to be called DIRECT is still looked up
// among the sub rules.
TargetTone targetToneOf(const Rule& rule, const TargetCheck& check) {
    const QString target = targetOf(rule);
    if (rule.ruleAction != RuleAction::SUB_RULE) {
        const QString upper = target.toUpper();
        if (upper == nameOf(RuleTarget::DIRECT)) {
            return TargetTone::direct;
        }
        if (upper == nameOf(RuleTarget::REJECT)) {
            return TargetTone::reject;
        }
        if (upper == nameOf(RuleAction::MATCH) && check.allowsMatch) {
            return TargetTone::plain;
        }
    }
    // This decides for sub rules as well: without knownTargets they are invalid, whatever
    // knownSubRules holds. It also has to come before the dereference below.
    if (!check.knownTargets) {
        return TargetTone::invalid;
    }
    const QStringList& known = rule.ruleAction == RuleAction::SUB_RULE ? check.knownSubRules : *check.knownTargets;
    // Unlike the built-in targets, the profile's names have to match in their exact case.
    const bool isKnown = rule.ruleAction == RuleAction::SUB_RULE ? rule.subRule && known.contains(*rule.subRule)
                                                                 : rule.ruleTarget && known.contains(*rule.ruleTarget);
    return isKnown ? TargetTone::plain : TargetTone::invalid;
}

QColor harmonized(const QColor& colour, const QColor& towards) {
    const Hct from(colour.rgb());
    const Hct to(towards.rgb());
    // Measured in one direction around the circle, so a value above 180 means that the shorter way
    // runs backwards.
    const double difference = color::wrappedDegrees(to.hue() - from.hue());
    // The shorter way round, half of it, and never far.
    const double distance = std::min(difference, 360 - difference);
    // From hue 350 towards 30 the difference is 40, half of it is 20, and the cap makes the turn
    // 15, which wraps to hue 5. From 30 towards 10 the difference is 340 and the distance 20, so
    // the turn is -10 and the hue becomes 20.
    const double turn = std::min(distance * 0.5, 15.0) * (difference <= 180 ? 1 : -1);
    return Hct(color::wrappedDegrees(from.hue() + turn), from.chroma(), from.tone()).toColor();
}

void RuleListModel::start() {
    // Has to be set before anything listens, because selectionProvider() is built from it. While
    // it is empty, selection() reports nothing selected.
    m_selectionKey = timeRandomId();
    // The kind must be set by now. The list is chosen here once, while update(), edit() and
    // askAndDelete() go on reading m_kind.
    m_list = m_kind == Global   ? RuleList::global()
             : m_kind == Custom ? RuleList::customOf(container().read(profileIdScope))
                                : RuleList::addedOf(container().read(profileIdScope));
    listen(m_list.provider(), [this] { update(); });
    listen(selectionProvider(), [this] { update(); });
    if (m_kind == Custom) {
        listen(customOverwriteDateProvider(*m_list.profileId), [this] { update(); });
    }
    update();
}

void RuleListModel::update() {
    // Only a custom list gets the profile's names to check against. In the other two knownTargets
    // stays none, so besides DIRECT and REJECT just MATCH passes.
    TargetCheck check{.allowsMatch = m_kind != Custom};
    if (m_kind == Custom) {
        const CustomOverwriteDate known = container().read(customOverwriteDateProvider(*m_list.profileId));
        check.knownTargets = known.ruleTargets;
        check.knownSubRules = known.subRules;
    }
    const QSet<QString> selected = selection();
    m_rows.setRows(mapped(currentRules(container(), m_list), [&](const Rule& rule) {
        const bool isRuleSet = rule.ruleAction == RuleAction::RULE_SET;
        return RuleRow{.key = rule.id,
                       .typeName = nameOf(rule.ruleAction),
                       .payload = (isRuleSet ? rule.ruleProvider : rule.content).value_or(QString()),
                       .target = targetOf(rule),
                       .tone = targetToneOf(rule, check),
                       .isSelected = selected.contains(QString::number(rule.id))};
    }));
    emit changed();
}

QSet<QString> RuleListModel::selection() const {
    return m_selectionKey.isEmpty() ? QSet<QString>() : container().read(selectionProvider());
}

std::optional<Rule> RuleListModel::ruleOf(const QString& key) const {
    // A key whose rule has gone from the list gives none, and edit() and explainTarget() then do
    // nothing.
    return findBy(currentRules(container(), m_list), &Rule::id, key.toLongLong());
}

void RuleListModel::edit(const QString& key) {
    if (const std::optional<Rule> rule = ruleOf(key)) {
        run(edit(rule));
    }
}

Task<> RuleListModel::edit(std::optional<Rule> rule) {
    // The editor gets a ruleProvider of its own holding this rule, so what is typed there does not
    // touch the list before it is saved.
    const std::vector<Override> scope{ruleProvider.overrideWith(rule.value_or(newRule()))};
    if (m_kind == Custom) {
        // The sheet stores the rule itself, so its result is not used; the dialog further down
        // hands its rule back to be stored here.
        co_await showSheet(this, {.source = "Proxies/overrides/rules/RuleEditorSheet.qml", .overrides = scope}, 400);
        co_return;
    }
    const QVariant result =
        co_await showAppDialog(this, {.source = "Proxies/overrides/rules/RuleEditDialog.qml", .overrides = scope});
    // A dialog closed without submitting returns no rule, and nothing is written.
    if (result.canConvert<Rule>()) {
        co_await putRule(&program(), m_list, result.value<Rule>());
    }
}

void RuleListModel::toggleSelection(const QString& key) {
    container().update(selectionProvider(), [&key](QSet<QString>& selected) { toggleMember(selected, key); });
}

void RuleListModel::selectAll() {
    const QList<QString> keys =
        mapped(currentRules(container(), m_list), [](const Rule& rule) { return QString::number(rule.id); });
    const QSet<QString> all(keys.begin(), keys.end());
    // Works as a toggle: when the selection already contains all the ids, it is cleared instead.
    container().set(selectionProvider(), selection().contains(all) ? QSet<QString>() : all);
}

Task<> RuleListModel::askAndDelete() {
    const auto answer = co_await showConfirmDialog(this, {.text = messages::deleteMultipTip(messages::rule())});
    if (answer != true) {
        co_return;
    }
    // Read after the answer, so the rules deleted are those selected at the moment of the yes.
    const QSet<QString> selected = selection();
    const QList<Id> ids =
        mapped(QList(selected.begin(), selected.end()), [](const QString& key) { return key.toLongLong(); });
    // The custom list lets go of the selection at once, even when the database refuses later; the others keep it
    // until the rules are gone.
    if (m_kind == Custom) {
        container().set(selectionProvider(), {});
    }
    co_await deleteRules(&program(), m_list, ids);
    container().set(selectionProvider(), {});
}

void RuleListModel::move(int from, int to) {
    run(moveRule(&program(), m_list, from, to));
}

void RuleListModel::explainTarget(const QString& key) {
    if (const std::optional<Rule> rule = ruleOf(key)) {
        const QString target = targetOf(*rule);
        run(showConfirmDialog(this,
                              {.text = rule->ruleAction == RuleAction::SUB_RULE ? messages::invalidSubRule(target)
                                                                                : messages::invalidPolicy(target)}));
    }
}

void RuleListModel::leave() {
    if (isSelecting()) {
        container().set(selectionProvider(), {});
    } else {
        closeRoute(this);
    }
}

} // namespace veltora
