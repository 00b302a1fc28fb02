#include "dashboard/settings/hotkeys/hotkeys_model.h"

#include "dashboard/settings/hotkeys/hotkey_names.h"
#include "l10n/messages.h"
#include "state/settings.h"
#include "state/system_state.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/navigation.h"

#include <QJSValue>

namespace veltora {

QList<HotKeyAction> withBinding(QList<HotKeyAction> bindings, const HotKeyAction& binding) {
    const auto found = std::ranges::find(bindings, binding.action, &HotKeyAction::action);
    if (found == bindings.end()) {
        bindings << binding;
    } else {
        *found = binding;
    }
    return bindings;
}

void HotkeysModel::updateRows() {
    m_rows.setRows(mapped(valuesOf<HotAction>(), [this](HotAction action) {
        return HotkeyRow{.key = nameOf(action),
                         .label = messages::hotkeyActionLabel(nameOf(action)),
                         .binding = hotkeyLabel(container().read(getHotKeyActionProvider(action)))};
    }));
}

void HotkeysModel::record(const QString& action) {
    if (const auto value = valueNamed<HotAction>(action)) {
        run(recordAndStore(container().read(getHotKeyActionProvider(*value))));
    }
}

void HotkeysModel::start() {
    for (const HotAction action : valuesOf<HotAction>()) {
        listen(getHotKeyActionProvider(action), [this] { updateRows(); });
    }
    updateRows();
}

Task<> HotkeysModel::recordAndStore(HotKeyAction binding) {
    QStringList modifiers;
    for (const KeyboardModifier modifier : binding.modifiers) {
        modifiers << nameOf(modifier);
    }
    // The keys pressed for recording start nothing. The page may go before the dialog, and the program with both.
    Container* program = &this->program();
    program->update(hotKeyRecordersProvider, [](int& recorders) { ++recorders; });
    std::optional recording(
        finally(program, [program] { program->update(hotKeyRecordersProvider, [](int& recorders) { --recorders; }); }));
    const QVariant answer =
        co_await showAppDialog(this, {"Dashboard/settings/hotkeys/HotkeyRecorderDialog.qml",
                                      {{"title", messages::hotkeyActionLabel(nameOf(binding.action))},
                                       {"key", binding.key.value_or(-1)},
                                       {"modifiers", modifiers}}});
    recording.reset();
    const QVariantMap result =
        answer.userType() == qMetaTypeId<QJSValue>() ? answer.value<QJSValue>().toVariant().toMap() : answer.toMap();
    if (result.isEmpty()) {
        co_return;
    }
    if (result.value("remove").toBool()) {
        store({.action = binding.action});
        co_return;
    }

    HotKeyAction recorded{.action = binding.action};
    if (const qint64 key = result.value("key").toLongLong(); key >= 0) {
        recorded.key = key;
    }
    for (const QString& name : result.value("modifiers").toStringList()) {
        if (const auto modifier = valueNamed<KeyboardModifier>(name)) {
            recorded.modifiers.insert(*modifier);
        }
    }
    const auto clashes = [&](const HotKeyAction& stored) {
        return stored.key == recorded.key && stored.modifiers == recorded.modifiers;
    };
    if (!recorded.key || recorded.modifiers.isEmpty()) {
        co_await showConfirmDialog(this, {.text = messages::inputCorrectHotkey(), .title = messages::tip()});
    } else if (std::ranges::any_of(container().read(hotKeyActionsProvider), clashes)) {
        co_await showConfirmDialog(this, {.text = messages::hotkeyConflict(), .title = messages::tip()});
    } else {
        store(recorded);
    }
}

void HotkeysModel::store(const HotKeyAction& binding) {
    container().set(hotKeyActionsProvider, withBinding(container().read(hotKeyActionsProvider), binding));
}

} // namespace veltora
