// The ring around whatever has the keyboard's focus.
import QtQuick
import Veltora.Kit

Rectangle {
    property real offset: 3
    property real innerRadius

    anchors { fill: parent; margins: -offset }
    radius: Math.max(0, innerRadius + offset)
    color: "transparent"
    border { width: 2; color: Theme.primary }
}
