// One message of a conversation: the user's own at the right, the staff's at the left.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

Item {
    id: row

    required property string sender
    required property string text
    required property string date
    required property bool isMe

    implicitHeight: bubble.height

    Rectangle {
        id: bubble
        x: row.isMe ? row.width - width : 0
        width: Math.min(620, row.width * 0.85, column.implicitWidth + 28)
        height: column.implicitHeight + 28
        radius: 14
        color: row.isMe ? Theme.primaryContainer : Theme.surfaceContainerHigh
        // Named by who wrote it: the panel's sender is only an account number.
        Accessible.role: Accessible.Grouping
        Accessible.name: row.isMe ? Messages.ticketFromYou : Messages.ticketFromSupport

        ColumnLayout {
            id: column
            x: 14
            y: 14
            width: bubble.width - 28
            spacing: 4

            Label {
                Layout.fillWidth: true
                visible: row.sender !== ""
                text: row.sender
                font: Theme.labelSmall
                color: Theme.onSurfaceVariant
                Accessible.ignored: true
            }
            TextEdit {
                Layout.fillWidth: true
                // In whole pixels, as the bubble is laid out: a line given less than its own width wraps its last word.
                Layout.preferredWidth: Math.ceil(implicitWidth)
                text: row.text
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font: Theme.bodyMedium
                color: row.isMe ? Theme.onPrimaryContainer : Theme.onSurface
                selectionColor: Theme.primary
                selectedTextColor: Theme.onPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 1
                visible: row.date !== ""
                text: row.date
                font: Theme.labelSmall
                color: Theme.onSurfaceVariant
                horizontalAlignment: row.isMe ? Text.AlignRight : Text.AlignLeft
            }
        }
    }
}
