// The base of everything that can be pressed: by the pointer, by Space or Enter, and by assistive technology.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

T.AbstractButton {
    id: control

    /// A control that is on or off, or chosen or not, is `switchable`: assistive technology reads `switchedOn` as its
    /// check state. One that shows or hides more is `expandable`, read as expanded or collapsed by `showsMore`. The
    /// owner decides, so a click only asks. The button is never checkable for Qt, which would turn its own state over.
    property bool switchable: false
    property bool switchedOn: false
    property bool expandable: false
    property bool showsMore: false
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
    // Told once for each real change, once the control is made, and never by one that assistive technology ignores,
    // such as the switch inside a switch row.
    onSwitchedOnChanged: if (switchable) life.tell(PressableAccessibility.Checked, switchedOn)
    onShowsMoreChanged: if (expandable) life.tell(PressableAccessibility.Expanded, showsMore)
    Accessible.onSelectedChanged: life.tell(PressableAccessibility.Selected, Accessible.selected)
    Component.onCompleted: life.isMade = true
    // The kit's interface (`accessibility/quick/quick_item_accessible.h`) reads `accessibleRole` as the role, and
    // makes Press and Toggle call `press`.
    Accessible.name: text

    QtObject {
        id: life

        property bool isMade: false

        function tell(state: int, isOn: bool) {
            if (isMade && !control.Accessible.ignored)
                PressableAccessibility.stateChanged(control, state, isOn)
        }
    }
}
