// A small label that runs an action or, as a `Delete` chip, removes what it stands for.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

Pressable {
    id: control

    enum ChipType { Action, Delete }

    property int type: CommonChip.Action
    property bool selected: type === CommonChip.Delete
    readonly property color contentColor: selected ? Theme.onSecondaryContainer : Theme.onSurfaceVariant

    width: Math.min(implicitWidth, parent?.width || implicitWidth)
    leftPadding: 12
    rightPadding: type === CommonChip.Delete ? 8 : 12
    verticalPadding: 6
    Accessible.name: type === CommonChip.Delete ? ToolkitMessages.remove + " " + text : text

    background: Rectangle {
        implicitHeight: 28
        radius: Theme.radiusSmall
        color: control.selected ? Theme.secondaryContainer : "transparent"
        border { width: control.selected ? 0 : 1; color: Theme.outlineVariant }

        StateLayer { control: control; tint: control.contentColor; radius: Theme.radiusSmall }
    }

    contentItem: RowLayout {
        spacing: 6

        Label {
            Layout.fillWidth: true
            text: control.text
            font: Theme.labelMedium
            color: control.contentColor
            Accessible.ignored: true
        }
        Icon { visible: control.type === CommonChip.Delete; name: "close"; size: 16; color: control.contentColor }
    }
}
