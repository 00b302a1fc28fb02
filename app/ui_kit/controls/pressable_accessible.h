// What assistive technology learns of the kit's pressables: the owner's state, and actions that each do what a click
// does.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>

namespace veltora {

/// Lets the kit answer assistive technology for every `Pressable`. Each engine of the kit calls it; the first call
/// counts.
void installPressableAccessibility();

class PressableAccessibility : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Tells assistive technology that the state `state` of `pressable` has changed: "checked", "expanded" or
    /// "selected". The pressable calls it once for each change of what it reports.
    Q_INVOKABLE static void stateChanged(QQuickItem* pressable, const QString& state);
};

} // namespace veltora
