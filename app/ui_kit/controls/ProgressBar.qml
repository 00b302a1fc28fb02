// A share from 0 to 1, such as the traffic used.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

T.ProgressBar {
    id: control

    property color color: Theme.primary

    implicitWidth: 200
    implicitHeight: 6

    background: Rectangle { radius: height / 2; color: Theme.surfaceContainerHighest }

    contentItem: Item {
        Rectangle {
            width: control.position > 0 ? Math.max(height, control.position * parent.width) : 0
            height: parent.height
            radius: height / 2
            color: control.color
        }
    }
}
