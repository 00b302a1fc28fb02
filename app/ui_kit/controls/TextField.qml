// A field for one line of text, or for a password.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

FieldFrame {
    id: field

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias readOnly: input.readOnly
    property alias inputMethodHints: input.inputMethodHints
    property alias horizontalAlignment: input.horizontalAlignment
    property string iconName
    property bool isPassword: false
    property bool acceptsDigitsOnly: false
    /// Shown at the end of the box, such as a unit or a button.
    property alias trailing: trailing.data

    signal edited()
    signal accepted()

    isEditing: input.activeFocus

    // The next password is hidden again.
    onTextChanged: if (text === "") reveal.isOn = false
    // Focus that comes back later, as from Enter in the field before, goes to the text, not to a button beside it
    // that Tab reached last.
    onActiveFocusChanged: if (!activeFocus) input.focus = true

    Icon { Layout.leftMargin: 12; visible: name !== ""; name: field.iconName; size: 20 }

    LineInput {
        id: input
        Layout.fillWidth: true
        focus: true
        leftPadding: field.iconName !== "" ? 10 : 14
        rightPadding: 14
        placeholderText: field.placeholder
        echoMode: field.isPassword && !reveal.isOn ? TextInput.Password : TextInput.Normal
        validator: field.acceptsDigitsOnly ? digits : null
        onTextEdited: field.edited()
        onAccepted: field.accepted()
        isPassword: field.isPassword
        accessibleName: field.accessibleName
        accessibleDescription: field.errorText || field.helperText

        RegularExpressionValidator { id: digits; regularExpression: /[0-9]*/ }
    }

    IconButton {
        id: reveal

        property bool isOn: false

        Layout.rightMargin: 2
        visible: field.isPassword
        text: isOn ? ToolkitMessages.hidePassword : ToolkitMessages.showPassword
        iconName: isOn ? "visibility_off" : "visibility"
        // A form may have several.
        Accessible.name: field.accessibleName === "" ? text
                       : isOn ? ToolkitMessages.hidePasswordOf(field.accessibleName)
                       : ToolkitMessages.showPasswordOf(field.accessibleName)
        focusPolicy: Qt.TabFocus
        onClicked: isOn = !isOn
    }

    RowLayout { id: trailing; Layout.fillWidth: false; Layout.rightMargin: 8; visible: children.length > 0 }
}
