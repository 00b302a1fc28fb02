// The user's support tickets, newest as the panel orders them, and the button that opens a new one.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonScaffold {
    id: page

    title: Messages.supportTickets

    readonly property SupportTicketsModel model: SupportTicketsModel { id: tickets }

    PanelDataView {
        state: tickets.state
        contentView: CommonListView {
            id: list

            sidePadding: 20
            maximumContentWidth: 900
            topMargin: 8
            bottomMargin: 20
            spacing: 12
            model: tickets.tickets

            header: Column {
                width: list.rowWidth
                bottomPadding: 20

                GridLayout {
                    id: heading

                    readonly property bool fitsOneRow: width >= 520

                    width: parent.width
                    columns: fitsOneRow ? 2 : 1
                    columnSpacing: 16
                    rowSpacing: 12

                    Label {
                        Layout.fillWidth: true
                        text: Messages.supportTicketsDescription
                        color: Theme.onSurfaceVariant
                        wrapMode: Text.Wrap
                    }

                    Button {
                        Layout.alignment: heading.fitsOneRow ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignLeft
                        text: Messages.createTicket
                        iconName: "add"
                        onClicked: tickets.createTicket()
                    }
                }

                PanelEmptyView {
                    visible: list.count === 0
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

                width: list.rowWidth
                padding: 0

                ListItem {
                    Layout.fillWidth: true
                    horizontalPadding: 18
                    verticalPadding: 8
                    title: card.subject
                    subtitle: card.date
                    onClicked: tickets.openConversation(card.key)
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
    }
}
