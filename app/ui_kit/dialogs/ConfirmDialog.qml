// Closes with true for Confirm and false for Cancel.
import QtQuick
import Veltora.Kit
import Veltora.L10n

CommonDialog {
    id: dialog

    property alias text: message.text
    property string confirmText: Messages.confirm
    property string cancelText: Messages.cancel
    property bool offersCancel: true

    title: Messages.tip
    implicitWidth: 344
    maximumContentHeight: 200

    Label {
        id: message
        width: parent.width
        color: Theme.onSurfaceVariant
        wrapMode: Text.Wrap
        lineHeight: 1.2
    }

    actions: [
        DialogButton { visible: dialog.offersCancel; text: dialog.cancelText; onClicked: Navigation.close(false) },
        DialogButton { variant: Button.Filled; text: dialog.confirmText; onClicked: Navigation.close(true) }
    ]
}
