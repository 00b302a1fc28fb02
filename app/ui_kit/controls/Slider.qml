// Picks a number from a range.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

T.Slider {
    id: control

    property color fillColor: Theme.primary
    property color trackColor: Theme.surfaceContainerHighest
    // The names by which assistive technology reads the range.
    readonly property real minimumValue: from
    readonly property real maximumValue: to

    implicitWidth: 200
    implicitHeight: 32
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        y: (control.height - height) / 2
        width: control.width
        height: 4
        radius: 2
        color: control.trackColor

        Rectangle { width: control.handle.x + 10; height: 4; radius: 2; color: control.fillColor }
    }

    handle: Rectangle {
        x: control.visualPosition * (control.width - width)
        y: (control.height - height) / 2
        implicitWidth: 20
        implicitHeight: 20
        radius: 10
        color: control.fillColor

        Rectangle {
            anchors { fill: parent; margins: -6 }
            radius: width / 2
            color: Qt.alpha(control.fillColor, control.pressed ? 0.2 : control.hovered ? 0.1 : 0)
        }
        FocusRing { visible: control.visualFocus; offset: 4; innerRadius: 10 }
    }
}
