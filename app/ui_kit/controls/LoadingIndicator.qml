// Shows that something is running: a star that turns and changes its number of points, or, where the part that is
// done is known, a ring that fills.
import QtQuick
import Veltora.Kit
import Veltora.L10n

Item {
    id: indicator

    property real size: 32
    property color color: Theme.primary
    /// From 0 to 1 where the part that is done is known; below 0 it is not.
    property real value: -1
    readonly property bool isOnScreen: visible && Window.visibility > Window.Hidden
                                       && Window.visibility !== Window.Minimized

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.ProgressBar
    Accessible.name: ToolkitMessages.loading

    ProgressRing {
        anchors.centerIn: parent
        visible: indicator.value >= 0
        width: indicator.size
        height: indicator.size
        color: indicator.color
        value: Math.max(0, indicator.value)
    }

    MorphingStar {
        anchors.centerIn: parent
        visible: indicator.value < 0
        width: indicator.size
        height: indicator.size
        color: indicator.color
        smooth: true

        RotationAnimation on rotation {
            running: indicator.isOnScreen && indicator.value < 0
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 3000
        }

        SequentialAnimation on points {
            running: indicator.isOnScreen && indicator.value < 0
            loops: Animation.Infinite

            NumberAnimation {
                from: 3; to: 9; duration: 1000
                easing { type: Easing.BezierSpline; bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
            }
            NumberAnimation {
                from: 9; to: 3; duration: 1000
                easing { type: Easing.BezierSpline; bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
            }
        }
    }
}
