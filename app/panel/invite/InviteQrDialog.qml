// An invitation link as a QR code, to scan with another device.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

GlassCard {
    id: dialog

    required property string code
    required property string link
    required property InviteCommissionModel model

    implicitWidth: Math.min(380, Viewport.size.width - 32)
    radius: 24
    padding: 22
    Accessible.role: Accessible.Dialog
    Accessible.name: Messages.qrcode

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true

            Label { Layout.fillWidth: true; text: Messages.qrcode; font: Theme.titleMedium }
            IconButton { text: ToolkitMessages.close; iconName: "close"; onClicked: Navigation.close() }
        }

        Rectangle {
            Layout.topMargin: 14
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: qr.width + 28
            implicitHeight: qr.height + 28
            radius: 22
            color: "white"

            QrCodeView {
                id: qr
                objectName: "invite-qr-code"
                anchors.centerIn: parent
                width: 232
                height: 232
                text: dialog.link
                margin: 10
            }
        }

        // At most two lines of the code, however long the panel made it.
        Item {
            Layout.topMargin: 16
            Layout.fillWidth: true
            Layout.preferredHeight: codeText.lineCount > 2 ? codeText.contentHeight / codeText.lineCount * 2
                                                           : codeText.implicitHeight
            clip: true

            TextEdit {
                id: codeText

                width: parent.width
                text: dialog.code
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                horizontalAlignment: TextEdit.AlignHCenter
                font: Theme.titleMedium
                color: Theme.onSurface
                selectionColor: Theme.primaryContainer
                selectedTextColor: Theme.onPrimaryContainer
            }
        }

        Button {
            Layout.topMargin: 12
            Layout.fillWidth: true
            text: Messages.copy
            iconName: "content_copy"
            onClicked: dialog.model.copyLink(dialog.code)
        }
    }
}
