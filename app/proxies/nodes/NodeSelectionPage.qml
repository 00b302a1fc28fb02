// The dialog in which the user picks the node of a group.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

FocusScope {
    id: page

    readonly property bool isCompact: Viewport.size.width < 600
    readonly property real padding: isCompact ? 12 : 24

    implicitWidth: Math.min(760, Viewport.size.width - 2 * padding)
    implicitHeight: Math.min(590, Viewport.size.height - 2 * padding)
    Accessible.role: Accessible.Dialog
    Accessible.name: Messages.nodeSelection

    NodeSelectionModel {
        id: selection
        onGroupPicked: index => groups.centreChip(index)
        onListReplaced: grid.positionViewAtBeginning()
    }

    GlassCard { anchors.fill: parent }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 54
        height: 4
        radius: 2
        color: Theme.hairline
    }

    ColumnLayout {
        anchors { fill: parent; margins: page.padding; topMargin: page.isCompact ? 16 : 24 }
        spacing: page.isCompact ? 8 : 12

        RowLayout {
            spacing: 8

            IconBadge { Layout.rightMargin: 4; visible: !page.isCompact; iconName: "alt_route" }

            ColumnLayout {
                Layout.leftMargin: page.isCompact ? 4 : 0
                spacing: 2

                TooltipText {
                    Layout.fillWidth: true
                    text: selection.hasGroup ? selection.groupName : Messages.nodeSelection
                    font: page.isCompact ? Theme.titleMedium : Theme.titleLarge
                    Accessible.role: Accessible.Heading
                }
                TooltipText {
                    Layout.fillWidth: true
                    visible: selection.hasGroup
                    text: selection.description
                    font: Theme.bodySmall
                    color: Theme.onSurfaceVariant
                    wrapMode: page.isCompact ? Text.NoWrap : Text.Wrap
                    maximumLineCount: page.isCompact ? 1 : 2
                }
            }

            NodePageActionButton {
                text: Messages.delayTest
                iconName: "speed"
                showsLabel: !page.isCompact
                busy: selection.isTesting
                enabled: selection.hasGroup && !busy
                onClicked: selection.runPageDelayTest()
            }
            NodePageActionButton {
                text: ToolkitMessages.close
                iconName: "close"
                showsLabel: !page.isCompact
                onClicked: Navigation.close()
            }
        }

        GroupChipRow { id: groups; visible: selection.hasGroup; selection: selection }
        NodeToolbar { selection: selection; isCompact: page.isCompact }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            NodeGrid {
                id: grid
                // The gap after the last column holds the scroll bar; the room for the ring lies beyond the tiles.
                anchors { fill: parent; rightMargin: -gap; leftMargin: -ringRoom; topMargin: -ringRoom }
                model: selection.nodes
                groupName: selection.groupName
                isCompact: page.isCompact
            }

            EmptyStateView {
                anchors.fill: parent
                visible: selection.nodes.count === 0
                illustration: selection.memberCount === 0 ? EmptyIllustration.Proxy : EmptyIllustration.Data
                text: selection.memberCount === 0 ? Messages.noAvailableNodes : Messages.noMatchingNodes
            }
        }
    }
}
