// Asks for the current password and the new one twice. Confirm closes it only when they pass.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonDialog {
    id: dialog

    required property AccountSettingsModel settings
    property string error

    function confirm() {
        error = settings.passwordError(oldPassword.text, newPassword.text, confirmation.text)
        if (error === "")
            Navigation.close({ oldPassword: oldPassword.text, newPassword: newPassword.text })
    }

    implicitWidth: 420
    title: Messages.changePassword
    spacing: 14

    TextField {
        id: oldPassword
        width: parent.width
        focus: true
        label: Messages.oldPassword
        isPassword: true
        onAccepted: newPassword.forceActiveFocus()
    }
    TextField {
        id: newPassword
        width: parent.width
        label: Messages.newPassword
        isPassword: true
        onAccepted: confirmation.forceActiveFocus()
    }
    TextField {
        id: confirmation
        width: parent.width
        label: Messages.confirmNewPassword
        isPassword: true
        errorText: dialog.error
        onAccepted: dialog.confirm()
    }

    actions: [
        DialogButton { text: Messages.cancel; onClicked: Navigation.close(false) },
        DialogButton { variant: Button.Filled; text: Messages.confirm; onClicked: dialog.confirm() }
    ]
}
