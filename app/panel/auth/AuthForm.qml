// The fields of the sign-in page's mode, and its main button.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

Column {
    id: form

    required property AuthModel model
    readonly property var errors: model.errors
    readonly property bool isRegister: model.mode === AuthModel.Register
    readonly property bool isReset: model.mode === AuthModel.Reset

    function focusFirstField() {
        email.forceActiveFocus()
    }

    spacing: 14
    Component.onCompleted: focusFirstField()

    TextField {
        id: email
        width: form.width
        label: Messages.email
        iconName: "mail_outline"
        inputMethodHints: Qt.ImhEmailCharactersOnly
        text: form.model.email
        errorText: form.errors.email ?? ""
        onEdited: form.model.email = text
        onAccepted: (code.visible ? code : password).forceActiveFocus()
        trailing: Button {
            visible: form.model.usesSuffixPicker
            variant: Button.Plain
            text: "@" + form.model.selectedEmailSuffix
            Accessible.name: Messages.choiceOfSetting(Messages.emailDomain, text)
            iconName: "expand_more"
            onClicked: form.model.chooseSuffix()
        }
    }

    TextField {
        id: code
        visible: form.model.needsEmailCode
        width: form.width
        label: Messages.emailCode
        iconName: "verified_user"
        inputMethodHints: Qt.ImhPreferNumbers
        text: form.model.emailCode
        errorText: form.errors.emailCode ?? ""
        onEdited: form.model.emailCode = text
        onAccepted: password.forceActiveFocus()
        trailing: Button {
            variant: Button.Plain
            text: Messages.sendCode
            enabled: !form.model.isSendingCode && !form.model.notConfigured
            onClicked: form.model.requestEmailCode()
        }
    }

    TextField {
        id: password
        width: form.width
        label: form.isReset ? Messages.newPassword : Messages.password
        iconName: "lock_outline"
        isPassword: true
        text: form.model.password
        errorText: form.errors.password ?? ""
        onEdited: form.model.password = text
        onAccepted: form.model.submitAuthForm()
    }

    TextField {
        visible: form.isRegister
        width: form.width
        label: Messages.confirmPassword
        iconName: "lock_outline"
        isPassword: true
        text: form.model.confirmation
        errorText: form.errors.confirmation ?? ""
        onEdited: form.model.confirmation = text
        onAccepted: form.model.submitAuthForm()
    }

    TextField {
        visible: form.isRegister
        width: form.width
        label: form.model.inviteRequired ? Messages.inviteCode : `${Messages.inviteCode} (${Messages.optional})`
        iconName: "card_giftcard"
        text: form.model.inviteCode
        errorText: form.errors.inviteCode ?? ""
        onEdited: form.model.inviteCode = text
        onAccepted: form.model.submitAuthForm()
    }

    Item {
        width: form.width
        height: submit.height + 8

        Button {
            id: submit
            y: 8
            width: form.width
            height: 54
            radius: Theme.radiusLarge
            text: form.isRegister ? Messages.signUp : form.isReset ? Messages.resetPassword : Messages.signIn
            iconName: form.isRegister ? "person_add" : form.isReset ? "lock_reset" : "login"
            busy: form.model.isBusy
            enabled: !form.model.notConfigured
            onClicked: form.model.submitAuthForm()
        }
    }
}
