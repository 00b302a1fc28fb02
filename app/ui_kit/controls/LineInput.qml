// One bare line of editable text, for `TextField` and for an app bar.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

T.TextField {
    id: input

    /// A password: assistive technology learns its name and its state, and never its text, even while it is shown.
    property bool isPassword: false
    property string accessibleName: placeholderText
    property string accessibleDescription

    implicitWidth: 40
    implicitHeight: Theme.metrics.bodyLargeHeight + 24
    font: Theme.bodyLarge
    color: Theme.onSurface
    selectionColor: Qt.alpha(Theme.primary, 0.3)
    selectedTextColor: Theme.onSurface
    verticalAlignment: TextInput.AlignVCenter
    passwordCharacter: "•"
    selectByMouse: true
    persistentSelection: menu.isOpen
    onIsPasswordChanged: if (isPassword) PasswordAccessibility.protect(input)
    Component.onCompleted: if (isPassword) PasswordAccessibility.protect(input)
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription

    Label {
        anchors { fill: parent; leftMargin: input.leftPadding; rightMargin: input.rightPadding }
        visible: input.length === 0 && input.preeditText === ""
        text: input.placeholderText
        font: input.font
        color: Theme.outline
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    EditMenu {
        id: menu
        canCopy: input.selectedText !== "" && input.echoMode === TextInput.Normal
        canPaste: input.canPaste
        isReadOnly: input.readOnly
        onOpening: input.forceActiveFocus()
        onCut: input.cut()
        onCopy: input.copy()
        onPaste: input.paste()
        onSelectAll: input.selectAll()
    }
}
