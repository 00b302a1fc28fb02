// The subscriptions that could not be updated, each with its reason.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n

CommonDialog {
    id: dialog

    /// Of objects with a `label` and a `message`.
    property var failures: []

    title: Messages.tip
    implicitWidth: 360
    maximumContentHeight: 200
    contentPadding: 8

    Repeater {
        model: dialog.failures

        ListItem {
            required property var modelData

            pressable: false
            title: modelData.label
            subtitle: modelData.message
        }
    }

    actions: DialogButton { variant: Button.Filled; text: Messages.confirm; onClicked: Navigation.close(true) }
}
