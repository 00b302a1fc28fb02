// Qt's own accessible interface of a Quick item, refined where it is wrong for the kit. This folder is the only part of
// the program that stands on Qt's private Quick headers, and the build checks the Qt version that it was written for.
#pragma once

#include <QAccessible>
#include <QQuickItem>

namespace veltora {

/// The kit's interface of `item` wherever Qt would make one: a pressable's, and for any other item Qt's own that offers
/// each action once and reads a disabled item as disabled. Null for an item that assistive technology does not see.
QAccessibleInterface* quickItemAccessible(QQuickItem* item);

/// What the `Accessible` of `item` says it is called, or how it describes it; empty without one.
QString accessibleText(const QQuickItem* item, QAccessible::Text type);

/// Stops Qt from telling assistive technology of the typing in `input`, a text input, and from reading it as editable
/// text however often Qt gives the role back. Qt's connection for the caret is found by its name; if Qt has renamed
/// it, this says so at once rather than leave the events on.
void sendNoTextEvents(QQuickItem* input);

} // namespace veltora
