// Shows a sheet with its own stack of pages. A bottom sheet is as high as its page asks to be.
import QtQuick
import Veltora.Kit

ModalFrame {
    id: frame

    required property bool isBottomSheet
    required property real maxWidth
    readonly property alias host: pages
    readonly property real handleHeight: isBottomSheet ? 20 : 0
    readonly property real wantedHeight: pages.currentItem?.implicitHeight || 0.8 * height

    accessibleName: pages.currentItem?.Accessible.name ?? ""
    enterDuration: Theme.durationLong
    exitDuration: Theme.durationMedium

    RouteScope {
        route: frame.route
        width: Math.min(frame.isBottomSheet ? 640 : frame.maxWidth, frame.width)
        height: frame.isBottomSheet ? Math.round(Math.min(frame.wantedHeight + frame.handleHeight, 0.9 * frame.height))
                                    : frame.height
        x: frame.isBottomSheet ? Math.round((frame.width - width) / 2) : frame.width - width * frame.presence
        y: frame.isBottomSheet ? frame.height - height * frame.presence : 0

        Behavior on height {
            enabled: frame.isBottomSheet && frame.opened
            Motion {}
        }

        Rectangle {
            // The lower corners of a bottom sheet lie outside the window.
            anchors { fill: parent; bottomMargin: -radius }
            radius: frame.handleHeight
            color: Theme.surface

            Shadow { radius: frame.handleHeight }
        }

        Rectangle {
            visible: frame.isBottomSheet
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 32
            height: 4
            radius: 2
            color: Theme.outlineVariant
        }

        Navigator {
            id: pages
            anchors { fill: parent; topMargin: frame.handleHeight }
            clip: true
            focus: true
        }
    }
}
