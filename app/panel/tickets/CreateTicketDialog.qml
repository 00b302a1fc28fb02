// Asks for a new ticket's subject, priority and first message. Submit closes it only when both texts are given.
import QtQuick
import Veltora.Kit
import Veltora.L10n

CommonDialog {
    id: dialog

    function submit() {
        if (subject.text.trim() !== "" && message.text.trim() !== "")
            Navigation.close({ subject: subject.text, message: message.text, level: priority.currentIndex })
    }

    implicitWidth: 520
    title: Messages.createTicket
    spacing: 14

    TextArea {
        id: subject
        width: parent.width
        focus: true
        label: Messages.ticketSubject
        acceptsLineBreaks: false
        onAccepted: message.forceActiveFocus()
    }

    Column {
        width: parent.width
        spacing: 6

        // As the labels of the text fields above and below it.
        Label { leftPadding: 2; text: Messages.ticketPriority; font: Theme.labelMedium; color: Theme.onSurfaceVariant }

        SegmentedControl {
            id: priority
            options: [Messages.priorityLow, Messages.priorityMedium, Messages.priorityHigh]
            onPicked: index => currentIndex = index
        }
    }

    TextArea {
        id: message
        width: parent.width
        label: Messages.ticketMessage
        minimumLines: 4
        maximumLines: 8
    }

    actions: [
        DialogButton { text: Messages.cancel; onClicked: Navigation.close(false) },
        DialogButton { variant: Button.Filled; text: Messages.submit; onClicked: dialog.submit() }
    ]
}
