// A thin bar across the top edge, sweeping while something loads for an unknown time.
import QtQuick
import Veltora.Kit

Rectangle {
    id: bar

    implicitHeight: 3
    color: Theme.primaryContainer
    clip: true

    Rectangle {
        id: sweep
        width: bar.width / 3
        height: bar.height
        color: Theme.primary

        NumberAnimation on x {
            running: bar.visible
            loops: Animation.Infinite
            from: -sweep.width
            to: bar.width
            duration: 4 * Theme.durationLong
        }
    }
}
