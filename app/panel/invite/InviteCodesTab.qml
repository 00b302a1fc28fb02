// The invitation codes, each with its link as a QR code and to copy, and the button that makes another.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

Column {
    id: tab

    required property InviteCommissionModel model

    objectName: "invite-codes-tab"
    padding: 20
    spacing: 10

    RowLayout {
        width: tab.width - 2 * tab.padding
        spacing: 12

        CardHeader {
            Layout.fillWidth: true
            compact: true
            iconName: "link"
            title: `${Messages.inviteCodes} (${tab.model.codes.count})`
        }

        Button {
            text: Messages.createInviteCode
            iconName: "add"
            busy: tab.model.isCreatingCode
            enabled: !tab.model.isCreatingCode
            onClicked: tab.model.createInviteCode()
        }
    }

    Label {
        visible: tab.model.codes.count === 0
        width: tab.width - 2 * tab.padding
        topPadding: 30
        bottomPadding: 30
        text: Messages.noInviteCodes
        color: Theme.onSurfaceVariant
        horizontalAlignment: Text.AlignHCenter
    }

    Repeater {
        model: tab.model.codes

        Rectangle {
            id: row

            required property string code
            required property string createdText

            width: tab.width - 2 * tab.padding
            implicitHeight: line.implicitHeight + 24
            height: implicitHeight
            radius: 20
            color: Theme.surfaceContainerLow
            border.color: Theme.hairline

            RowLayout {
                id: line
                x: 12
                y: 12
                width: row.width - 24
                spacing: 12

                IconBadge { iconName: "link"; size: 38 }

                Column {
                    Layout.fillWidth: true
                    spacing: 2

                    // At most two lines of a code, however long the panel made it.
                    Item {
                        width: parent.width
                        height: codeText.lineCount > 2 ? codeText.contentHeight / codeText.lineCount * 2 : codeText.implicitHeight
                        clip: true

                        TextEdit {
                            id: codeText

                            width: parent.width
                            text: row.code
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            font: Theme.titleSmall
                            color: Theme.onSurface
                            selectionColor: Theme.primaryContainer
                            selectedTextColor: Theme.onPrimaryContainer
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }

                    RowLayout {
                        visible: row.createdText !== ""
                        spacing: 4

                        Icon { name: "schedule"; size: 14 }
                        Label { text: row.createdText; font: Theme.bodySmall; color: Theme.onSurfaceVariant }
                    }
                }

                IconButton {
                    text: Messages.qrcode
                    iconName: "qr_code_2"
                    contentColor: Theme.primary
                    onClicked: tab.model.showQrCode(row.code)
                }

                IconButton { text: Messages.copy; iconName: "content_copy"; onClicked: tab.model.copyLink(row.code) }
            }
        }
    }
}
