// A square card that previews the scheme of one colour: its primary, secondary and tertiary in a circle.
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

Pressable {
    id: tile

    /// Unless `isSystem`.
    property color color
    property bool isSystem: false
    property bool selected: false
    /// Shows the delete button over it.
    property bool deleting: false

    signal held()
    signal deleteRequested()

    onPressAndHold: held()
    Accessible.selected: selected
    Keys.onDeletePressed: held()

    SeededScheme { id: scheme; seed: tile.color; followsSystem: tile.isSystem }

    background: Rectangle {
        radius: Theme.radiusLarge
        color: tile.selected ? Theme.primaryContainer : Theme.card
        border { width: 1; color: tile.selected ? Theme.primary : Theme.hairline }

        StateLayer { anchors.fill: parent; control: tile; radius: Theme.radiusLarge }
    }

    contentItem: Item {
        // A quilt of three roles: primary on the left, secondary and tertiary stacked on the right.
        Item {
            id: quilt
            anchors.centerIn: parent
            width: Math.min(72, parent.width - 16, parent.height - 16)
            height: width
            clip: true

            Rectangle { width: quilt.width; height: quilt.width; radius: quilt.width / 2; color: scheme.primary }
            Item {
                x: quilt.width / 2
                width: quilt.width / 2
                height: quilt.height
                clip: true

                Rectangle { x: -quilt.width / 2; width: quilt.width; height: quilt.width; radius: quilt.width / 2; color: scheme.secondary }
                Item {
                    y: quilt.height / 2
                    width: quilt.width / 2
                    height: quilt.height / 2
                    clip: true

                    Rectangle { x: -quilt.width / 2; y: -quilt.height / 2; width: quilt.width; height: quilt.width; radius: quilt.width / 2; color: scheme.tertiary }
                }
            }
        }

        Icon {
            visible: tile.isSystem
            anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
            name: "colorize"
            size: 20
            color: Theme.onSurfaceVariant
        }

        IconButton {
            visible: tile.deleting
            anchors.centerIn: parent
            text: Messages.delete
            iconName: "delete"
            selected: true
            onClicked: tile.deleteRequested()
        }
    }
}
