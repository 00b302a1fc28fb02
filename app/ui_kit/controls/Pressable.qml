// The base of everything that can be pressed: by the pointer, by Space or Enter, and by assistive technology.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

T.AbstractButton {
    id: control

    /// Set for a control that is on or off, or chosen or not, and for one that shows or hides more: what assistive
    /// technology reads as its check state, and as expanded or collapsed. The owner decides, so a click only asks.
    /// The button is never checkable for Qt, which would turn its own state over.
    property var switchedOn: undefined
    property var showsMore: undefined
    /// What assistive technology reads it as. Qt sets `Accessible.role` of a Templates button to a plain button as
    /// assistive technology comes, so a pressable says it here. One that reads as text offers no action.
    property int accessibleRole: Accessible.Button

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
    onSwitchedOnChanged: PressableAccessibility.stateChanged(control, "checked")
    onShowsMoreChanged: PressableAccessibility.stateChanged(control, "expanded")
    Accessible.onSelectedChanged: PressableAccessibility.stateChanged(control, "selected")
    // The kit's interface (`pressable_accessible.h`) makes Press and Toggle call `press`.
    Accessible.role: accessibleRole
    Accessible.name: text
}
