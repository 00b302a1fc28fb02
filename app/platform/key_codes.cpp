#include "platform/key_codes.h"

#include "base/collections.h"

namespace veltora {

QList<int> physicalKeysOf(KeyboardModifier modifier) {
    switch (modifier) {
    case KeyboardModifier::alt:
        return {keyboardKey(0xE2), keyboardKey(0xE6)};
    case KeyboardModifier::capsLock:
        return {keyboardKey(0x39)};
    case KeyboardModifier::control:
        return {keyboardKey(0xE0), keyboardKey(0xE4)};
    case KeyboardModifier::fn:
        return {fnKey};
    case KeyboardModifier::meta:
        return {keyboardKey(0xE3), keyboardKey(0xE7)};
    case KeyboardModifier::shift:
        return {keyboardKey(0xE1), keyboardKey(0xE5)};
    }
    return {};
}

std::optional<int> physicalKeyOf(const QKeyEvent& event) {
    const auto found = findBy(detail::nativeKeys(), &detail::NativeKey::nativeCode, detail::nativeCodeOf(event));
    return found ? std::optional(found->key) : std::nullopt;
}

std::optional<quint32> nativeKeyCodeOf(int key) {
    const auto found = findBy(detail::nativeKeys(), &detail::NativeKey::key, key);
    return found ? std::optional(found->nativeCode) : std::nullopt;
}

QList<detail::NativeKey> detail::keyRun(int firstUsageId, std::initializer_list<quint32> nativeCodes) {
    QList<NativeKey> keys;
    for (const quint32 code : nativeCodes) {
        keys.append({.key = keyboardKey(firstUsageId++), .nativeCode = code});
    }
    return keys;
}

} // namespace veltora
