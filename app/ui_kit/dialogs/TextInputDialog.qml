// Closes with a text that its validator accepts, or with the reset value.
import QtQuick
import Veltora.Kit
import Veltora.L10n

CommonDialog {
    id: dialog

    property alias text: field.text
    property alias label: field.label
    property alias maximumLength: field.maximumLength
    property alias acceptsDigitsOnly: field.acceptsDigitsOnly
    property Validator validator
    property bool isAddress: false
    property bool validatesOnLeave: false
    property bool offersReset: false
    property string resetValue

    function validate(): bool {
        field.errorText = validator?.errorFor(field.text) ?? ""
        return field.errorText === ""
    }

    function submit() {
        if (validate())
            Navigation.close(field.text)
    }

    TextArea {
        id: field
        width: parent.width
        focus: true
        acceptsLineBreaks: false
        inputMethodHints: dialog.acceptsDigitsOnly ? Qt.ImhDigitsOnly
                        : dialog.isAddress ? Qt.ImhUrlCharactersOnly : Qt.ImhNone
        accessibleName: label || dialog.title
        onEdited: if (!dialog.validatesOnLeave) dialog.validate()
        onActiveFocusChanged: if (!activeFocus && dialog.validatesOnLeave) dialog.validate()
        onAccepted: dialog.submit()
    }

    actions: [
        DialogButton {
            readonly property bool resets: dialog.offersReset && field.text !== dialog.resetValue

            text: resets ? Messages.reset : Messages.cancel
            onClicked: resets ? Navigation.close(dialog.resetValue) : Navigation.close()
        },
        DialogButton { variant: Button.Filled; text: Messages.submit; onClicked: dialog.submit() }
    ]
}
