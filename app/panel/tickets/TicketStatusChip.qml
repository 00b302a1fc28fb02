// A ticket's status as a small borderless label.
import QtQuick
import Veltora.Kit

Rectangle {
    property alias text: label.text

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8
    radius: height / 2
    color: Theme.surfaceContainerHigh

    Label { id: label; anchors.centerIn: parent; font: Theme.labelMedium; color: Theme.onSurfaceVariant }
}
