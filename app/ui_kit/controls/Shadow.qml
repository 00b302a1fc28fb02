// A soft shadow below its parent, built from translucent layers because the software renderer has no shaders.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit

Item {
    id: shadow

    property real radius

    anchors.fill: parent
    z: -1

    Repeater {
        model: 6

        Rectangle {
            required property int index
            readonly property real spread: 1 + 2 * index

            x: -spread
            y: -spread / 2
            width: shadow.width + 2 * spread
            height: shadow.height + 2 * spread
            radius: shadow.radius + spread
            color: Theme.shadow
        }
    }
}
