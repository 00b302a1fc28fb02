// How keys and hot keys read on screen.
#pragma once

#include "storage/settings/app_setting_props.h"

namespace veltora {

/// "A", "F5", "⌘"; "Unknown" for a key without a name.
QString keyNameOf(qint64 key);
/// The name of the first key that stands for it.
QString modifierNameOf(KeyboardModifier modifier);
/// "CTRL SHIFT+A", or "No HotKey" without a key.
QString hotkeyLabel(const HotKeyAction& binding);

} // namespace veltora
