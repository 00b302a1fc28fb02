// Shows that something is running: a star that turns and changes its number of points.
import QtQuick
import Veltora.Kit
import Veltora.L10n

Item {
    id: indicator

    property real size: 32
    property color color: Theme.primary
    readonly property bool isOnScreen: visible && Window.visibility > Window.Hidden
                                       && Window.visibility !== Window.Minimized

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.ProgressBar
    Accessible.name: ToolkitMessages.loading

    MorphingStar {
        anchors.centerIn: parent
        width: indicator.size
        height: indicator.size
        color: indicator.color
        smooth: true

        RotationAnimation on rotation {
            running: indicator.isOnScreen
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 3000
        }

        SequentialAnimation on points {
            running: indicator.isOnScreen
            loops: Animation.Infinite

            NumberAnimation { from: 3; to: 9; duration: 1000; easing.type: Easing.InOutSine }
            NumberAnimation { from: 9; to: 3; duration: 1000; easing.type: Easing.InOutSine }
        }
    }
}
