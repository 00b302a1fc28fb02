// A check box with an optional text. Like `Toggle`, it only asks for a change.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Pressable {
    id: control

    property bool value: false

    signal switched(bool wanted)

    padding: 6
    onClicked: switched(!value)
    switchable: true
    switchedOn: value

    background: StateLayer { control: control; radius: Theme.radiusSmall; ringOffset: 0 }

    contentItem: RowLayout {
        spacing: 8

        Icon {
            name: control.value ? "check_box" : "check_box_outline_blank"
            color: control.value ? Theme.primary : Theme.outline
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: control.text
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
