// What the rows of the core's settings pages open: the list and map pages, and the rules of their text dialogs.
#pragma once

#include "base/text.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/pages/entry_editor.h"

namespace veltora {

/// The edited list, which the page hands back when it is left; none when it was closed some other way.
Task<std::optional<QStringList>> editTextList(const QObject* context, QString title, QStringList list,
                                              int maximumLength);
Task<std::optional<TextMap>> editTextMap(const QObject* context, QString title, TextMap map);

/// Refuses the empty text, naming it.
Validator::Rule requireText(QString name);

/// Decimal digits with an optional sign, which fit an `int`.
std::optional<int> wholeNumber(const QString& text);

} // namespace veltora
