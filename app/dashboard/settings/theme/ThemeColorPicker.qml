// The "Theme color" section: a tile per accent colour, to choose, add and delete them, and the scheme variant.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

SettingsInfoSection {
    id: section

    readonly property ThemeColorModel model: ThemeColorModel { id: colors }
    readonly property bool isDeleting: colors.deletingIndex >= 0
    readonly property int perRow: TileLayout.colorTilesPerRow(width)
    readonly property real side: TileLayout.side(width, perRow, TileLayout.colorTileGap)

    iconName: "palette"
    title: Messages.themeColor
    actions: [
        Button {
            visible: !section.isDeleting
            variant: Button.Filled
            text: colors.variantLabel
            onClicked: colors.chooseVariant()
        },
        IconButton {
            visible: !section.isDeleting && !colors.isDefault
            text: Messages.reset
            iconName: "replay"
            onClicked: colors.reset()
        },
        Button { visible: section.isDeleting; variant: Button.Tonal; text: Messages.cancel; onClicked: colors.cancelDelete() }
    ]

    GuardedPopScope { enabled: section.isDeleting; onLeaveRequested: colors.cancelDelete() }

    Flow {
        width: section.width
        spacing: TileLayout.colorTileGap

        Repeater {
            model: colors.tiles

            ColorTile {
                required property var modelData
                required property int index

                width: section.side
                height: section.side
                color: modelData.color
                text: modelData.name
                isSystem: modelData.isSystem
                selected: modelData.isSelected
                deleting: index === colors.deletingIndex
                onClicked: colors.select(index)
                onHeld: colors.hold(index)
                onDeleteRequested: colors.deleteColor()
            }
        }

        Pressable {
            id: add
            visible: !section.isDeleting
            width: section.side
            height: section.side
            text: Messages.add
            background: Rectangle {
                radius: Theme.radiusLarge
                color: Theme.secondaryContainer

                StateLayer { anchors.fill: parent; control: add; radius: Theme.radiusLarge }
            }
            contentItem: Item {
                Icon { anchors.centerIn: parent; name: "add"; size: Math.min(40, section.side / 2); color: Theme.onSecondaryContainer }
            }
            onClicked: colors.addColor()
        }
    }
}
