// What assistive technology is told of the kit's pressables as their state changes.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>

namespace veltora {

class PressableAccessibility : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum State { Checked, Expanded, Selected };
    Q_ENUM(State)

    /// Tells assistive technology that `state` of `pressable` has changed, and now reads `isOn`. The pressable calls it
    /// once for each real change of what it reports, once it is made, and never while assistive technology ignores it.
    Q_INVOKABLE static void stateChanged(QQuickItem* pressable, veltora::PressableAccessibility::State state,
                                         bool isOn);
};

} // namespace veltora
