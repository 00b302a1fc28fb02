// A button that shows only an icon. Its text is its tooltip and its accessible name.
import QtQuick
import Veltora.Kit

Pressable {
    id: control

    required text
    property string iconName
    /// On a tinted disc.
    property bool selected: false
    property color discColor: Theme.primaryContainer
    property real iconSize: 22
    property color contentColor: selected ? Theme.onPrimaryContainer : Theme.onSurfaceVariant

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: height / 2
        color: control.selected ? control.discColor : "transparent"

        StateLayer { control: control; tint: control.contentColor; radius: height / 2; ringOffset: 0 }
    }

    contentItem: Icon { name: control.iconName; size: control.iconSize; color: control.contentColor }

    // A menu that the button opens stands where its tooltip would.
    readonly property bool hasOpenMenu: Array.from(children).some(child => (child as CommonPopupMenu)?.isOpen ?? false)

    Tooltip {
        target: control
        text: control.text
        shown: (control.hovered || control.visualFocus) && !control.down && !control.hasOpenMenu
    }
}
