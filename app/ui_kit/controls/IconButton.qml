// A button that shows only an icon. Its text is its tooltip and its accessible name.
import QtQuick
import Veltora.Kit

Pressable {
    id: control

    required text
    property string iconName
    property real iconSize: 22
    property bool selected: false
    property color contentColor: selected ? Theme.onPrimaryContainer : Theme.onSurfaceVariant

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: height / 2
        color: control.selected ? Theme.primaryContainer : "transparent"

        StateLayer { control: control; tint: control.contentColor; radius: height / 2; ringOffset: 0 }
    }

    contentItem: Icon { name: control.iconName; size: control.iconSize; color: control.contentColor }

    Tooltip { target: control; text: control.text; shown: (control.hovered || control.visualFocus) && !control.down }
}
