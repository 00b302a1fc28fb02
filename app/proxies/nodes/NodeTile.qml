// A member of a group: a press chooses it, and a press on its latency tests it.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.Proxies

Pressable {
    id: tile

    property alias groupName: node.groupName
    property alias nodeName: node.nodeName
    property bool isCompact: false

    text: node.title
    leftPadding: 12
    rightPadding: isCompact ? 6 : 12
    opacity: node.status === NodeModel.Unavailable && !node.isSelected ? 0.68 : 1
    onClicked: node.select()
    Accessible.description: node.latencyText
    Accessible.selectable: true
    Accessible.selected: node.isSelected

    background: Rectangle {
        radius: Theme.radiusMedium
        color: node.isSelected ? Qt.tint(Theme.card, Qt.alpha(Theme.primary, 0.1)) : Theme.card
        border.width: node.isSelected ? 1.5 : 1
        // On the chosen tile the ring outside stands in for the border: the two beside each other read as one line
        // drawn twice.
        border.color: node.isSelected ? (tile.visualFocus ? "transparent" : Qt.alpha(Theme.primary, 0.82))
                                      : Theme.outlineVariant

        Behavior on color { ColorAnimation { duration: Theme.durationMedium } }
        Behavior on border.color { ColorAnimation { duration: Theme.durationMedium } }

        Rectangle { visible: node.isSelected; y: 10; width: 3; height: parent.height - 20; radius: 1.5; color: Theme.primary }

        Rectangle {
            // Clear of the rounded corner, where the border and the ring turn.
            anchors { top: parent.top; right: parent.right; topMargin: 5; rightMargin: 5 }
            visible: node.isSelected
            width: 14
            height: 14
            radius: 7
            color: Theme.primary
            border { width: 1.25; color: Theme.card }

            Icon { anchors.centerIn: parent; name: "check"; size: 9; color: Theme.onPrimary }
        }

        // Outside the edge, as on the chosen tile a ring on it would be the same line as its border.
        StateLayer { control: tile; radius: Theme.radiusMedium }
    }

    contentItem: RowLayout {
        spacing: 4

        TooltipText {
            Layout.fillWidth: true
            text: node.flag === "" ? node.title : node.flag + " " + node.title
            font: tile.isCompact ? Theme.labelMedium : Theme.bodyMedium
            lineHeight: tile.isCompact ? 1.15 : 1
            wrapMode: tile.isCompact ? Text.Wrap : Text.NoWrap
            maximumLineCount: tile.isCompact ? 2 : 1
            Accessible.ignored: true
        }

        NodeDelayBadge { node: node }
    }

    NodeModel { id: node }
}
