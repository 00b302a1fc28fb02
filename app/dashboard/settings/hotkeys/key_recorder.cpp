#include "dashboard/settings/hotkeys/key_recorder.h"

#include "dashboard/settings/hotkeys/hotkey_names.h"
#include "platform/key_codes.h"

#include <QKeyEvent>

namespace veltora {

KeyRecorder::KeyRecorder(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
    setActiveFocusOnTab(false);
}

void KeyRecorder::setKey(int key) {
    m_binding.key = key < 0 ? std::nullopt : std::optional(key);
    emit recorded();
}

QStringList KeyRecorder::modifiers() const {
    QStringList names;
    for (const KeyboardModifier modifier : m_binding.modifiers) {
        names << nameOf(modifier);
    }
    return names;
}

void KeyRecorder::setModifiers(const QStringList& names) {
    m_binding.modifiers = {};
    for (const QString& name : names) {
        if (const auto modifier = valueNamed<KeyboardModifier>(name)) {
            m_binding.modifiers.insert(*modifier);
        }
    }
    emit recorded();
}

QString KeyRecorder::keyName() const {
    return m_binding.key ? keyNameOf(*m_binding.key) : QString();
}

QStringList KeyRecorder::modifierNames() const {
    QStringList names;
    for (const KeyboardModifier modifier : m_binding.modifiers) {
        names << modifierNameOf(modifier);
    }
    return names;
}

QString KeyRecorder::label() const {
    return m_binding.key ? hotkeyLabel(m_binding) : QString();
}

bool KeyRecorder::event(QEvent* event) {
    // Or a shortcut of the window, Escape among them, would take the key first.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QQuickItem::event(event);
}

void KeyRecorder::keyPressEvent(QKeyEvent* event) {
    // A key alone is never a binding, so these two keep their usual work: the keyboard can move on to the dialog's
    // buttons, or leave the dialog.
    const bool holdsModifier = std::ranges::any_of(valuesOf<KeyboardModifier>(), [&](KeyboardModifier modifier) {
        return std::ranges::any_of(physicalKeysOf(modifier), [&](int key) { return m_held.contains(key); });
    });
    if (!holdsModifier && event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Escape)) {
        event->ignore();
        return;
    }
    event->accept();
    const auto pressed = physicalKeyOf(*event);
    if (!pressed) {
        return;
    }
    m_held.insert(*pressed);
    OrderedSet<KeyboardModifier> modifiers;
    for (const KeyboardModifier modifier : valuesOf<KeyboardModifier>()) {
        const QList<int> keys = physicalKeysOf(modifier);
        const bool isHeld = std::ranges::any_of(keys, [&](int key) { return m_held.contains(key); });
        if (isHeld && !keys.contains(*pressed)) {
            modifiers.insert(modifier);
        }
    }
    m_binding.key = *pressed;
    m_binding.modifiers = modifiers;
    emit recorded();
}

void KeyRecorder::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    if (const auto released = physicalKeyOf(*event)) {
        m_held.remove(*released);
    }
}

} // namespace veltora
