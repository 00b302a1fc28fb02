// Shows a dialog in the middle of the window, at the size it asks for.
import QtQuick
import Veltora.Kit

ModalFrame {
    id: frame

    readonly property alias host: host
    /// The size it grows from, as a part of its own.
    property real startScale: 0.96
    /// How far below its place it starts, as a part of its height.
    property real rise: 0

    accessibleName: frame.route.content?.Accessible.name ?? ""
    enterDuration: 150
    exitDuration: 75

    RouteScope {
        id: host
        route: frame.route
        anchors.centerIn: parent
        anchors.verticalCenterOffset: frame.rise * height * (1 - frame.presence)
        width: Math.min(frame.route.content?.implicitWidth ?? 0, frame.width - 32)
        height: Math.min(frame.route.content?.implicitHeight ?? 0, frame.height - 32)
        opacity: frame.presence
        scale: frame.startScale + (1 - frame.startScale) * frame.presence
    }
}
