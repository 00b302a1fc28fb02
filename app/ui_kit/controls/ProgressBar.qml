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
        clip: control.indeterminate

        Rectangle {
            visible: !control.indeterminate
            width: control.position > 0 ? Math.max(height, control.position * parent.width) : 0
            height: parent.height
            radius: height / 2
            color: control.color
        }

        // Without a share to show, a segment runs across, and only while it can be seen.
        Rectangle {
            id: runner
            visible: control.indeterminate
            width: Math.round(parent.width * 0.3)
            height: parent.height
            radius: height / 2
            color: control.color

            NumberAnimation on x {
                running: runner.visible && control.Window.visibility > Window.Hidden
                         && control.Window.visibility !== Window.Minimized
                from: -runner.width
                to: runner.parent.width
                duration: 1200
                loops: Animation.Infinite
            }
        }
    }
}
