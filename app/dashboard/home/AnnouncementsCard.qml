// The bar under the home page's header: the title of the panel's first notice, with a dot while any is unread.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Item {
    id: bar

    property string title
    property bool unread: false

    signal clicked()

    implicitHeight: 44

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.88)
        border.width: 1
        border.color: Theme.hairline
    }

    Pressable {
        id: button
        anchors.fill: parent
        text: bar.title
        background: StateLayer { control: button; radius: bar.height / 2 }
        onClicked: bar.clicked()
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 16; rightMargin: 12 }
        spacing: 9

        Icon {
            name: "campaign"
            size: 18
            color: Theme.primary

            Rectangle {
                visible: bar.unread
                anchors { right: parent.right; top: parent.top; margins: -2 }
                width: 7
                height: 7
                radius: 3.5
                color: Theme.error
            }
        }

        Label { Layout.fillWidth: true; text: bar.title }

        Icon { name: "chevron_right"; size: 20 }
    }
}
