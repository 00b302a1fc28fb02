// Key combinations that reach the program wherever the focus is.
#pragma once

#include "base/subscription.h"
#include "platform/keyboard_modifier.h"

namespace veltora {

struct HotKey {
    /// See key_codes.h.
    int key = 0;
    QList<KeyboardModifier> modifiers;
    bool operator==(const HotKey&) const = default;
};

class HotKeys {
public:
    virtual ~HotKeys() = default;

    /// Calls `onKeyDown` once per press until the subscription is dropped. Fails when the system has no such key or
    /// the combination is taken; does nothing where there are no global hot keys at all.
    virtual Subscription add(const HotKey& hotKey, std::function<void()> onKeyDown) = 0;
};

std::unique_ptr<HotKeys> makeHotKeys();

} // namespace veltora
