// Physical keys. The program knows a key by its USB HID code: the usage page in the upper 16 bits, then the usage id.
#pragma once

#include "platform/keyboard_modifier.h"

class QKeyEvent;

namespace veltora {

constexpr int keyboardKey(int usageId) {
    return 0x70000 + usageId;
}

inline constexpr int fnKey = 18;

/// The keys that stand for a modifier, the left one first.
QList<int> physicalKeysOf(KeyboardModifier modifier);

/// The key of an event, whatever the keyboard layout; none for one that has no code.
std::optional<int> physicalKeyOf(const QKeyEvent& event);

/// The number that this system gives the key.
std::optional<quint32> nativeKeyCodeOf(int key);

namespace detail {

struct NativeKey {
    int key;
    quint32 nativeCode;
};

/// Each system supplies these two.
const QList<NativeKey>& nativeKeys();
quint32 nativeCodeOf(const QKeyEvent& event);

/// Pairs the codes with the keyboard's usage ids from `firstUsageId` on.
QList<NativeKey> keyRun(int firstUsageId, std::initializer_list<quint32> nativeCodes);

} // namespace detail

} // namespace veltora
