// What assistive technology learns of a password input: its name and its state, never its text.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>

class QAccessibleInterface;

namespace veltora {

/// The interface of `object` when `PasswordAccessibility` protects it, and otherwise null.
QAccessibleInterface* passwordAccessible(QObject* object);

class PasswordAccessibility : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// From now on assistive technology reads the text input `input` as a password: by its `accessibleName` and
    /// `accessibleDescription`, with no text at all, however its echo mode changes.
    Q_INVOKABLE static void protect(QQuickItem* input);
};

} // namespace veltora
