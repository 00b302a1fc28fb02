#include "dashboard/settings/hotkeys/hotkey_names.h"

#include "l10n/messages.h"
#include "platform/key_codes.h"

namespace veltora {
namespace {

QHash<qint64, QString> makeKeyNames() {
    QHash<qint64, QString> names;
    const auto run = [&](int firstUsageId, const QStringList& texts) {
        for (const QString& text : texts) {
            names.insert(keyboardKey(firstUsageId++), text);
        }
    };
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        names.insert(keyboardKey(0x04 + letter - 'A'), QString(QChar(letter)));
    }
    run(0x1E, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"});
    run(0x28, {"ENTER", "ESCAPE", "BACKSPACE", "TAB", "SPACE", "-", "=", "[", "]", "\\"});
    run(0x33, {";", "\"", "`", ",", ".", "/", "CAPSLOCK"});
    for (int number = 1; number <= 12; ++number) {
        names.insert(keyboardKey(0x3A + number - 1), "F" + QString::number(number));
    }
    run(0x4A, {"HOME", "PAGEUP", "DELETE", "END", "PAGEDOWN", "→", "←", "↓", "↑"});
    run(0xE0, {"CTRL", "SHIFT", "ALT", "⌘", "CTRL", "SHIFT", "ALT", "⌘"});
    names.insert(fnKey, "FN");
    return names;
}

} // namespace

QString keyNameOf(qint64 key) {
    static const QHash<qint64, QString> names = makeKeyNames();
    return names.value(key, messages::unknown());
}

QString modifierNameOf(KeyboardModifier modifier) {
    return keyNameOf(physicalKeysOf(modifier).constFirst());
}

QString hotkeyLabel(const HotKeyAction& binding) {
    if (!binding.key) {
        return messages::noHotKey();
    }
    QStringList modifiers;
    for (const KeyboardModifier modifier : binding.modifiers) {
        modifiers << modifierNameOf(modifier);
    }
    return modifiers.isEmpty() ? keyNameOf(*binding.key) : modifiers.join(' ') + '+' + keyNameOf(*binding.key);
}

} // namespace veltora
