// An on/off switch. It only asks for a change, and shows what its owner makes of it:
//     Toggle { value: model.allowLan; onSwitched: wanted => model.setAllowLan(wanted) }
import QtQuick
import Veltora.Kit

Pressable {
    id: control

    property bool value: false

    signal switched(bool wanted)

    switchable: true
    switchedOn: control.value
    onClicked: control.switched(!control.value)

    background: Rectangle {
        implicitWidth: 44
        implicitHeight: 26
        radius: height / 2
        color: control.value ? Theme.primary : Theme.surfaceContainerHighest
        border { width: control.value ? 0 : 1.5; color: Theme.outline }

        Rectangle {
            property real position: control.value ? 1 : 0

            anchors.verticalCenter: parent.verticalCenter
            x: 6 + 15 * position
            width: 14 + 6 * position
            height: width
            radius: width / 2
            color: control.value ? Theme.onPrimary : Theme.outline

            Behavior on position { enabled: control.visible; Motion {} }
        }

        StateLayer { control: control; radius: height / 2 }
    }
}
