// The support tickets below the button that opens a new one, in a list that creates only the rows in view.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonListView {
    id: list

    required property SupportTicketsModel pageModel

    sidePadding: 20
    maximumContentWidth: 900
    topMargin: 8
    bottomMargin: 20
    spacing: 12
    model: list.pageModel.tickets

    header: Column {
        id: top

        // The list's own properties; the header is made in a context of its own.
        readonly property var view: ListView.view

        width: top.view.rowWidth
        bottomPadding: 20

        GridLayout {
            id: heading

            readonly property bool fitsOneRow: width >= 520

            width: parent.width
            columns: fitsOneRow ? 2 : 1
            columnSpacing: 16
            rowSpacing: 12

            Column {
                Layout.fillWidth: true
                spacing: 6

                PageHeading {
                    width: parent.width
                    text: Messages.supportTickets
                }

                Label {
                    width: parent.width
                    text: Messages.supportTicketsDescription
                    color: Theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                }
            }

            Button {
                Layout.alignment: heading.fitsOneRow ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignLeft
                text: Messages.createTicket
                iconName: "add"
                onClicked: top.view.pageModel.createTicket()
            }
        }

        PanelEmptyView {
            visible: top.view.count === 0
            width: parent.width
            height: implicitHeight
            iconName: "support_agent"
            text: Messages.noTickets
        }
    }

    delegate: CommonCard {
        id: card

        required property string key
        required property string subject
        required property string date
        required property string status
        required property bool closed
        // The list's own properties; a row is made in a context of its own.
        readonly property var view: ListView.view

        width: view.contentWidth
        padding: 0

        ListItem {
            Layout.fillWidth: true
            horizontalPadding: 18
            verticalPadding: 8
            title: card.subject
            subtitle: card.date
            onClicked: card.view.pageModel.openConversation(card.key)
            leading: Rectangle {
                width: 40
                height: 40
                radius: 20
                color: card.closed ? Theme.surfaceContainerHighest : Theme.primaryContainer

                Icon {
                    anchors.centerIn: parent
                    name: card.closed ? "check" : "support_agent"
                    color: card.closed ? Theme.onSurfaceVariant : Theme.onPrimaryContainer
                }
            }
            trailing: RowLayout {
                spacing: 4

                TicketStatusChip { text: card.status }
                Icon { name: "chevron_right" }
            }
        }
    }
}
