// Around a row: plays its exit once `dismissed` is set, and then says so.
import QtQuick
import Veltora.Kit

Item {
    id: wrapper

    enum ExternalDismissibleEffect { Normal, Resize }

    default property alias content: body.data
    property bool dismissed: false
    property int effect: ExternalDismissible.Normal
    property real progress: 0

    signal exited()

    /// How far the part of the exit between two shares of its time has come.
    function phase(from: real, to: real): real {
        return Math.max(0, Math.min(1, (progress - from) / (to - from)))
    }

    width: parent?.width ?? 0
    height: body.height * (1 - phase(effect === ExternalDismissible.Normal ? 0.3 : 0.2, 1))
    clip: dismissed
    onDismissedChanged: if (!dismissed) progress = 0

    data: [
        Column {
            id: body
            x: wrapper.effect === ExternalDismissible.Normal ? wrapper.progress * width : 0
            width: wrapper.width
            opacity: wrapper.effect === ExternalDismissible.Resize ? 1 - wrapper.phase(0, 0.6) : 1
        },
        NumberAnimation {
            running: wrapper.dismissed
            target: wrapper
            property: "progress"
            to: 1
            duration: 400
            easing { type: Easing.BezierSpline; bezierCurve: [0.4, 0, 0.2, 1, 1, 1] }
            onFinished: wrapper.exited()
        }
    ]
}
