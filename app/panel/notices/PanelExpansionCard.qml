// A card around one row that opens to show more: a notice, or an article of the knowledge base. What opens is made
// only while the row is open.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Item {
    id: card

    property string title
    property string subtitle
    property string iconName
    property color iconColor: Theme.onSurfaceVariant
    /// A small dot on the icon.
    property bool badge: false
    property bool expanded: false
    /// What the open row shows.
    property Component body

    signal toggled(bool expanded)

    implicitHeight: column.height
    clip: true

    Behavior on implicitHeight { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.card
        border.width: 1
        border.color: Theme.hairline
    }

    Column {
        id: column
        width: card.width

        Pressable {
            id: header
            width: parent.width
            height: Math.max(60, row.implicitHeight + 24)
            text: card.title
            // On the card's own edge, which clips all that lies outside it.
            background: StateLayer { control: header; radius: 14; ringOffset: 0 }
            expandable: true
            showsMore: card.expanded
            onClicked: {
                card.expanded = !card.expanded
                card.toggled(card.expanded)
            }

            RowLayout {
                id: row
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                anchors.leftMargin: 16
                anchors.rightMargin: 12
                spacing: 14

                Icon {
                    name: card.iconName
                    color: card.iconColor

                    Rectangle {
                        visible: card.badge
                        anchors { right: parent.right; top: parent.top; margins: -1 }
                        width: 8
                        height: 8
                        radius: 4
                        color: Theme.error
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label {
                        Layout.fillWidth: true
                        text: card.title
                        font: Theme.titleSmall
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                    }

                    Label {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: card.subtitle
                        font: Theme.bodySmall
                        color: Theme.onSurfaceVariant
                    }
                }

                Icon { name: card.expanded ? "expand_less" : "expand_more" }
            }
        }

        Repeater {
            model: card.expanded ? 1 : 0
            delegate: Item {
                width: column.width
                implicitHeight: detail.height + 20

                FadeSwitcher {
                    id: detail
                    x: 20
                    width: parent.width - 40
                    height: implicitHeight
                    content: card.body
                }
            }
        }
    }
}
