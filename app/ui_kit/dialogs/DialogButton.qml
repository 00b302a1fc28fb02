// One of a dialog's buttons. The one that is the dialog's purpose is `Button.Filled`.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Button {
    Layout.alignment: Qt.AlignRight
    Layout.maximumWidth: 316
    variant: Button.Plain
}
