// Adds or edits one entry of a `ListInputPage`.
import QtQuick
import Veltora.Kit
import Veltora.L10n

CommonDialog {
    id: dialog

    required property EntryEditor model
    /// -1 for a new entry.
    property int index
    property alias key: keyField.text
    property alias value: valueField.text
    property alias maximumKeyLength: keyField.maximumLength

    function submit() {
        keyField.errorText = model.keyError(index, key)
        valueField.errorText = model.valueError(value)
        if (keyField.errorText === "" && valueField.errorText === "") {
            model.put(index, key, value)
            Navigation.close()
        }
    }

    title: index < 0 ? Messages.add : Messages.edit

    TextArea {
        id: keyField
        width: parent.width
        focus: true
        label: dialog.model.isMap ? Messages.key : Messages.value
        acceptsLineBreaks: false
        onEdited: errorText = dialog.model.keyError(dialog.index, text)
        onAccepted: dialog.submit()
    }

    TextArea {
        id: valueField
        width: parent.width
        visible: dialog.model.isMap
        label: Messages.value
        maximumLength: 2048
        acceptsLineBreaks: false
        onEdited: errorText = dialog.model.valueError(text)
        onAccepted: dialog.submit()
    }

    actions: [
        DialogButton { text: Messages.cancel; onClicked: Navigation.close() },
        DialogButton { variant: Button.Filled; text: Messages.confirm; onClicked: dialog.submit() }
    ]
}
