// The shared dialogs as tasks. Each yields none when the user dismisses it.
#pragma once

#include "state/user_interface.h"
#include "ui_kit/dialogs/validator.h"

namespace veltora {

Task<std::optional<bool>> showConfirmDialog(const QObject* context, Confirmation confirmation);

/// Shows the address and asks, before it opens it outside the program.
Task<> openExternalLinkConfirmed(const QObject* context, QString address);

struct TextInput {
    QString title;
    QString text;
    QString label;
    /// Asked only while `context` lives.
    Validator::Rule validator;
    /// 0 means no limit.
    int maximumLength = 0;
    bool acceptsDigitsOnly = false;
    /// Has a touch screen offer the keyboard for addresses.
    bool isAddress = false;
    /// Checks the text when the field loses the focus rather than at each edit.
    bool validatesOnLeave = false;
    /// Offered by a Reset button while it differs from the text.
    std::optional<QString> resetValue;
};

/// The text as it was typed, not trimmed.
Task<std::optional<QString>> showTextInputDialog(const QObject* context, TextInput input);

/// The position of the chosen option.
Task<std::optional<int>> showOptionsDialog(const QObject* context, QString title, QStringList options,
                                           int currentIndex);

} // namespace veltora
