// One notice in the announcement centre: its title, date, cover and the start of its text. A tap opens it.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

Item {
    id: card

    property string title
    property string date
    property string cover
    property string preview
    property bool unread: false

    signal opened()

    implicitHeight: column.implicitHeight + 32

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: Theme.card
        border.width: 1
        border.color: Theme.hairline
    }

    Pressable {
        id: button
        anchors.fill: parent
        text: card.title
        background: StateLayer { control: button; radius: 18 }
        onClicked: card.opened()
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Icon { Layout.alignment: Qt.AlignTop; name: "campaign"; size: 20; color: Theme.primary }

            // A column, not a layout: a nested layout missed the title's height once it had wrapped.
            Column {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    width: parent.width
                    text: card.title
                    font.family: Theme.titleSmall.family
                    font.pixelSize: Theme.titleSmall.pixelSize
                    font.weight: Font.ExtraBold
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }

                Label {
                    visible: card.date !== ""
                    text: card.date
                    font: Theme.bodySmall
                    color: Theme.onSurfaceVariant
                }
            }

            Rectangle {
                id: dot
                visible: card.unread
                width: 8
                height: 8
                radius: 4
                color: Theme.error
                Accessible.role: Accessible.Indicator
                Accessible.name: Messages.unreadAnnouncement

                HoverHandler { id: dotHover }
                Tooltip { target: dot; text: Messages.unreadAnnouncement; shown: dotHover.hovered }
            }

            Icon { name: "chevron_right"; size: 20 }
        }

        NoticeCoverImage {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            visible: card.cover !== ""
            source: card.cover
        }

        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: card.preview
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
            maximumLineCount: 4
        }
    }
}
