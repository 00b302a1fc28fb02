// One ticket's messages, with the reply bar and Close ticket while it is open.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonPage {
    id: page

    property alias ticketId: conversation.ticketId
    readonly property bool isOpen: conversation.state.face === PanelViewState.Content && !conversation.closed

    title: conversation.subject
    actions: Button {
        visible: page.isOpen
        variant: Button.Plain
        text: Messages.closeTicket
        iconName: "check"
        onClicked: conversation.closeTicket()
    }

    readonly property TicketConversationModel model: TicketConversationModel { id: conversation }

    PanelDataView {
        implicitHeight: Math.round(0.9 * Viewport.size.height) - 56
        state: conversation.state
        contentView: ColumnLayout {
            spacing: 0

            Label {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: messages.count === 0
                text: Messages.noMessages
                color: Theme.onSurfaceVariant
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
            }

            CommonListView {
                id: messages

                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: count > 0
                sidePadding: 16
                maximumContentWidth: 1200
                topMargin: 16
                bottomMargin: 4
                spacing: 12
                model: conversation.messages
                scrollsByKeys: true
                delegate: TicketMessageBubble { width: messages.rowWidth }
                onCountChanged: Later.call(() => positionViewAtEnd())
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: bar.implicitHeight + 24
                visible: !conversation.closed
                color: Theme.surface

                Divider { width: parent.width }

                RowLayout {
                    id: bar
                    anchors { fill: parent; margins: 12 }
                    spacing: 8

                    TextArea {
                        id: reply
                        Layout.fillWidth: true
                        placeholder: Messages.replyToTicket
                        accessibleName: Messages.replyToTicket
                        maximumLines: 4
                        acceptsLineBreaks: false
                        text: conversation.reply
                        onEdited: conversation.reply = text
                        onAccepted: conversation.send()
                    }

                    IconButton {
                        Layout.alignment: Qt.AlignBottom
                        text: Messages.submit
                        iconName: "send"
                        selected: true
                        enabled: !conversation.isSending
                        onClicked: conversation.send()

                        LoadingIndicator {
                            anchors.centerIn: parent
                            visible: conversation.isSending
                            size: 18
                        }
                    }
                }
            }
        }
    }
}
