// The node that quick connect uses. Pressing it opens the node selection.
import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

Pressable {
    id: tile

    required property AccountCardModel model

    text: Messages.nodeSelection
    horizontalPadding: 12
    verticalPadding: 9
    onClicked: model.selectNode()
    Accessible.description: line.text

    background: Rectangle {
        radius: Theme.radiusMedium
        color: "transparent"
        border.color: Theme.outlineVariant

        StateLayer { control: tile; radius: Theme.radiusMedium }
    }

    contentItem: RowLayout {
        spacing: 10

        Rectangle {
            implicitWidth: 30
            implicitHeight: 30
            radius: Theme.radiusSmall
            color: Theme.primaryContainer

            Icon { anchors.centerIn: parent; name: "alt_route"; size: 17; color: Theme.onPrimaryContainer }
        }

        ColumnLayout {
            spacing: 1

            Label { text: tile.text; font: Theme.labelSmall; color: Theme.onSurfaceVariant; Accessible.ignored: true }

            Label {
                id: line
                Layout.fillWidth: true
                text: tile.model.nodeLine
                font: Theme.labelLarge
            }
        }

        Label {
            visible: tile.model.nodeLatency > 0
            padding: 3
            leftPadding: 7
            rightPadding: 7
            text: tile.model.nodeLatency + "ms"
            font: Theme.labelSmall
            color: Theme.success

            Rectangle { anchors.fill: parent; radius: height / 2; color: Qt.alpha(Theme.success, 0.12) }
        }

        Icon { name: "chevron_right"; size: 20 }
    }
}
