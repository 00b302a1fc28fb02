// The base of everything that can be pressed: by the pointer, by Space or Enter, and by assistive technology.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

T.AbstractButton {
    id: control

    /// Set for a control that is on or off, or chosen or not: assistive technology reads only a checkable button's own
    /// check state. The owner decides, so a click only asks, and the state follows this again.
    property var switchedOn: undefined

    /// What a click does.
    function press() {
        if (enabled)
            clicked()
    }

    implicitWidth: Math.ceil(Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: Math.ceil(Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding))
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    // A disabled parent is dimmed as a whole.
    opacity: enabled || !parent?.enabled ? 1 : Theme.disabledOpacity
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) control.press() }
    Keys.onEnterPressed: event => { if (!event.isAutoRepeat) control.press() }
    checkable: switchedOn !== undefined
    checked: switchedOn === true
    // A click turns a checkable button's state over by itself.
    onClicked: if (control.switchedOn !== undefined) checked = Qt.binding(() => control.switchedOn === true)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: press()
}
