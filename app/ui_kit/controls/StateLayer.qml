// The hover, press and keyboard-focus states of a control, drawn over its parent.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

Rectangle {
    id: layer

    required property T.AbstractButton control
    property color tint: Theme.primary
    /// Negative draws the focus ring inside, for a control that touches its neighbours.
    property real ringOffset: 3

    anchors.fill: parent
    color: Qt.alpha(tint, !control.enabled ? 0 : control.down ? 0.14 : control.hovered ? 0.07 : 0)

    Behavior on color { ColorAnimation { duration: Theme.durationShort } }

    FocusRing {
        visible: layer.control.visualFocus
        offset: layer.ringOffset
        innerRadius: layer.radius
    }
}
