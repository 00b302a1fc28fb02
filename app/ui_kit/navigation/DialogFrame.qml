// Shows a dialog in the middle of the window, at the size it asks for.
import QtQuick
import Veltora.Kit

ModalFrame {
    id: frame

    readonly property alias host: host

    enterDuration: 150
    exitDuration: 75

    RouteScope {
        id: host
        route: frame.route
        anchors.centerIn: parent
        width: Math.min(frame.route.content?.implicitWidth ?? 0, frame.width - 32)
        height: Math.min(frame.route.content?.implicitHeight ?? 0, frame.height - 32)
        opacity: frame.presence
        scale: 0.96 + 0.04 * frame.presence
    }
}
