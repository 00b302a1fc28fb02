// Every text that the program shows, in the current language. Any thread may ask for one.
//
// Each key of messages/en.json is a function: `messages::cancel()`, `messages::nullTip(label)`, `messages::daysAgo(3)`.
// A key that is a C++ keyword ends in an underscore, as in `messages::delete_()`, and `messages::lookupText(name)`
// serves a key formed at run time. The labels of the controls themselves, from messages/toolkit/, are in
// `toolkitMessages`. QML has the same in the singletons `Messages` and `ToolkitMessages` of Veltora.L10n.
#pragma once

#include "l10n/message_locale.h"
#include "l10n/messages_accessors.h"
#include "l10n/toolkit_messages_accessors.h"

namespace veltora::messages {

inline QString hotkeyActionLabel(const QString& actionName) {
    return lookupText("action_" + actionName);
}

} // namespace veltora::messages
