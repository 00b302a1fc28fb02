// A tile of the quick-access grid: the icon on a badge, the label and a chevron. The whole tile is pressed.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Pressable {
    id: tile

    required property string iconName

    horizontalPadding: 14
    verticalPadding: 8

    background: Rectangle {
        implicitHeight: 58
        radius: Theme.radiusLarge
        color: Theme.card
        border.color: Theme.hairline

        StateLayer { control: tile; radius: Theme.radiusLarge }
    }

    contentItem: RowLayout {
        spacing: 10

        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: Theme.radiusMedium
            color: Theme.primaryContainer

            Icon { anchors.centerIn: parent; name: tile.iconName; size: 20; color: Theme.primary }
        }

        Label {
            Layout.fillWidth: true
            text: tile.text
            font: Theme.titleSmall
            wrapMode: Text.Wrap
            maximumLineCount: 2
            Accessible.ignored: true
        }

        Icon { name: "chevron_right"; color: Theme.outline }
    }
}
