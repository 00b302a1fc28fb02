// Shows a page in its navigator. It slides in where the layout is narrow, and fades in elsewhere.
import QtQuick
import Veltora.Kit

RouteScope {
    id: frame

    readonly property alias host: host
    /// From 0, off the screen, to 1.
    property real presence: route.isFirst ? 1 : 0
    /// Reaches 1 once the page above has arrived.
    property real coverage: route.isCovered ? 1 : 0

    width: parent?.width ?? 0
    height: parent?.height ?? 0
    x: (1 - presence) * (Viewport.isMobile ? 56 : 0)
    opacity: presence
    visible: coverage < 1
    focus: route.isOpen && !route.isCovered

    Behavior on coverage { Motion { duration: Theme.durationLong } }

    Motion on presence {
        running: !frame.route.isFirst && frame.route.isOpen
        to: 1
        duration: Theme.durationLong
    }

    Motion {
        running: !frame.route.isOpen
        target: frame
        property: "presence"
        to: 0
        onFinished: frame.route.dispose()
    }

    Rectangle {
        id: host
        anchors.fill: parent
        color: Theme.surface
    }
}
