// One page in the navigation rail or bar: its icon in a pill, above its title.
import QtQuick
import Veltora.Kit
import Veltora.Shell

Pressable {
    id: control

    required property HomeModel model
    required property string page
    property bool isSelected: false

    text: model.items[page]?.title ?? ""
    topPadding: 6
    bottomPadding: 6
    horizontalPadding: 4
    onClicked: model.setCurrentPageLabel(page)
    accessibleRole: Accessible.PageTab
    Accessible.selected: isSelected

    contentItem: Column {
        spacing: 4

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 32

            Rectangle {
                anchors.centerIn: parent
                width: control.isSelected ? parent.width : parent.height
                height: parent.height
                radius: height / 2
                color: Theme.primaryContainer
                opacity: control.isSelected ? 1 : 0

                Behavior on width { Motion {} }
                Behavior on opacity { Motion {} }
            }

            StateLayer { control: control; radius: height / 2 }

            Icon {
                anchors.centerIn: parent
                name: control.model.items[control.page]?.icon ?? ""
                color: control.isSelected ? Theme.onPrimaryContainer : Theme.onSurfaceVariant
            }
        }

        Label {
            width: parent.width
            text: control.text
            font: Theme.labelMedium
            color: control.isSelected ? Theme.onSurface : Theme.onSurfaceVariant
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
