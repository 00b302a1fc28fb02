// Records a key combination as it is pressed, and closes with it, or with the wish to remove the action's hot key.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Dashboard

CommonDialog {
    id: dialog

    property alias key: recorder.key
    property alias modifiers: recorder.modifiers

    implicitWidth: 380

    KeyRecorder {
        id: recorder
        width: parent.width
        implicitHeight: chips.implicitHeight
        height: implicitHeight
        focus: true
        // A bare Tab leaves it for the buttons, and comes back to it.
        activeFocusOnTab: true
        Accessible.role: Accessible.StaticText
        Accessible.name: recorder.key < 0 ? Messages.pressKeyboard : recorder.label

        // On its edge, as the dialog's body clips what lies outside.
        FocusRing { visible: recorder.activeFocus; offset: 0; innerRadius: Theme.radiusSmall }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: recorder.key < 0
            leftPadding: 12
            text: Messages.pressKeyboard
            color: Theme.onSurfaceVariant
            Accessible.ignored: true
        }

        Flow {
            id: chips
            width: parent.width
            visible: recorder.key >= 0
            padding: 4
            spacing: 8

            Repeater {
                model: recorder.modifierNames

                KeyChip { required property string modelData; text: modelData }
            }
            Label {
                visible: recorder.modifierNames.length > 0
                height: 48
                verticalAlignment: Text.AlignVCenter
                text: "+"
                font: Theme.titleMedium
                Accessible.ignored: true
            }
            KeyChip { text: recorder.keyName }
        }
    }

    actions: [
        DialogButton { text: Messages.remove; onClicked: Navigation.close({ remove: true }) },
        DialogButton {
            variant: Button.Filled
            text: Messages.confirm
            onClicked: Navigation.close({ key: recorder.key, modifiers: recorder.modifiers })
        }
    ]
}
