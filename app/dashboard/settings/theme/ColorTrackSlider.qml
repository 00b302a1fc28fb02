// A slider whose track is a gradient through the given colours, with a tall handle in the colour it picks.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

T.Slider {
    id: control

    property var trackColors: []
    property color thumbColor
    // The names by which assistive technology reads the range, as for the kit's `Slider`.
    readonly property real minimumValue: from
    readonly property real maximumValue: to

    implicitWidth: 300
    implicitHeight: 48
    padding: 0
    onTrackColorsChanged: track.requestPaint()

    background: Canvas {
        id: track
        y: (control.height - height) / 2
        width: control.width
        height: 24
        onWidthChanged: requestPaint()
        onPaint: {
            const context = getContext("2d")
            context.reset()
            const colors = control.trackColors
            const gradient = context.createLinearGradient(0, 0, width, 0)
            colors.forEach((color, index) => gradient.addColorStop(index / Math.max(1, colors.length - 1), color))
            context.beginPath()
            context.roundedRect(0, 0, width, height, 12, 12)
            context.fillStyle = gradient
            context.fill()
            // A light rim inside the edge, and a faint shadow line along the bottom.
            context.beginPath()
            context.roundedRect(1, 1, width - 2, height - 2, 12, 12)
            context.lineWidth = 1
            context.strokeStyle = Qt.rgba(1, 1, 1, 0.35)
            context.stroke()
            context.beginPath()
            context.moveTo(12, height - 2)
            context.lineTo(width - 12, height - 2)
            context.strokeStyle = Qt.rgba(0, 0, 0, 0.12)
            context.stroke()
        }
    }

    handle: Rectangle {
        x: control.visualPosition * (control.width - width)
        y: (control.height - height) / 2
        implicitWidth: 6
        implicitHeight: 48
        radius: 3
        color: control.thumbColor
        border { width: 1; color: Qt.rgba(0, 0, 0, 0.2) }

        FocusRing { visible: control.visualFocus; offset: 3; innerRadius: 3 }
    }
}
