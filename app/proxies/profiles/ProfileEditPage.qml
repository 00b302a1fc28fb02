// The edit form of the profile that the scope names: name, address, automatic update, and new content for its file.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    title: Messages.edit
    data: [
        ProfileEditModel { id: form },
        ExtendedActionButton {
            anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
            text: Messages.save
            iconName: "save"
            enabled: !form.isSaving
            onClicked: form.save()
        }
    ]

    ScrollColumn {
        spacing: 24
        bottomPadding: 72

        TextField {
            width: parent.width
            label: Messages.name
            maximumLength: 64
            text: form.name
            errorText: form.nameError
            onTextChanged: form.name = text
            onAccepted: url.visible ? url.forceActiveFocus() : nextItemInFocusChain().forceActiveFocus()
        }
        TextArea {
            id: url
            width: parent.width
            visible: form.hasUrl
            label: Messages.url
            maximumLength: 2048
            acceptsLineBreaks: false
            text: form.url
            errorText: form.urlError
            onTextChanged: form.url = text
        }
        SwitchListItem {
            width: parent.width
            visible: form.hasUrl
            position: ListItem.StartAndEnd
            title: Messages.autoUpdate
            value: form.autoUpdate
            onSwitched: wanted => form.autoUpdate = wanted
        }
        TextField {
            width: parent.width
            visible: form.hasUrl && form.autoUpdate
            label: Messages.autoUpdateInterval
            acceptsDigitsOnly: true
            maximumLength: 10
            inputMethodHints: Qt.ImhDigitsOnly
            text: form.interval
            errorText: form.intervalError
            onTextChanged: form.interval = text
        }
        CommonCard {
            width: parent.width
            visible: form.hasFileInfo
            title: Messages.profile
            iconName: "description"

            Label {
                Layout.fillWidth: true
                text: form.fileInfoText
                color: Theme.onSurfaceVariant
                elide: Text.ElideRight
            }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 8

                Button { variant: Button.Tonal; text: Messages.edit; iconName: "edit"; onClicked: form.editFile() }
                Button {
                    variant: Button.Tonal
                    text: Messages.upload
                    iconName: "upload"
                    onClicked: form.uploadFile()
                }
            }
        }
    }
}
