// A small error-coloured button beside what names something that the profile lacks; it says what is wrong.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit

IconButton {
    id: button

    required property string message

    text: message
    iconName: "info"
    contentColor: Theme.error
    implicitWidth: 32
    implicitHeight: 32
    onClicked: Navigation.showAppDialog(dialog)

    Component {
        id: dialog

        ConfirmDialog { text: button.message }
    }
}
