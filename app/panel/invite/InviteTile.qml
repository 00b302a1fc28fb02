// One number of the invitation page on a tinted box: an icon, what it is, and its value.
import QtQuick
import Veltora.Kit

Rectangle {
    id: tile

    property string iconName
    property string label
    property string value
    property color tint: Theme.primary
    property bool emphasised: false

    implicitHeight: Math.max(104, column.implicitHeight + 28)
    radius: 20
    color: Qt.alpha(tint, emphasised ? 0.16 : 0.08)
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    Column {
        id: column
        x: 14
        y: 14
        width: tile.width - 28
        spacing: 6

        IconBadge { iconName: tile.iconName; size: 30; color: Qt.alpha(tile.tint, 0.14); iconColor: tile.tint }

        Label {
            width: parent.width
            text: tile.label
            font: Theme.labelMedium
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
            maximumLineCount: 2
            Accessible.ignored: true
        }

        Label {
            width: parent.width
            text: tile.value
            font: Theme.titleLarge
            color: tile.tint
            wrapMode: Text.Wrap
            maximumLineCount: 2
            Accessible.ignored: true
        }
    }
}
