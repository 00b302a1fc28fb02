// Composes a new accent colour, and closes with it as a number.
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonDialog {
    id: dialog

    title: Messages.palette

    HctPickerModel { id: picker; hue: 0; chroma: 0; tone: 60 }

    HctColorPicker { width: Math.min(300, parent.width); anchors.horizontalCenter: parent.horizontalCenter; model: picker }

    actions: [
        DialogButton { text: Messages.cancel; onClicked: Navigation.close() },
        DialogButton { variant: Button.Filled; text: Messages.confirm; onClicked: Navigation.close(picker.argb) }
    ]

}
