// The floating action button of a page. Its label shows only while it is expanded.
import QtQuick
import Veltora.Kit

Pressable {
    id: control

    property string iconName
    property bool expanded: true
    property color color: Theme.primary
    property color contentColor: enabled ? Theme.onPrimary : Theme.onSurface

    padding: 16

    background: Rectangle {
        radius: Theme.radiusLarge
        color: control.enabled ? control.color : Theme.outlineVariant

        Shadow { radius: Theme.radiusLarge }
        StateLayer { control: control; tint: control.contentColor; radius: Theme.radiusLarge }
    }

    contentItem: Row {
        spacing: 10

        Icon { anchors.verticalCenter: parent.verticalCenter; name: control.iconName; color: control.contentColor }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.expanded && text !== ""
            rightPadding: 4
            text: control.text
            font: Theme.labelLarge
            color: control.contentColor
            Accessible.ignored: true
        }
    }

    Tooltip { target: control; text: control.text; shown: control.hovered && !control.expanded }
}
