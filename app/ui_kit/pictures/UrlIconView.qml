// The icon behind an address or in a data URL. A glyph stands in while it loads and when it cannot be shown.
import QtQuick
import Veltora.Kit

Item {
    id: view

    property alias url: picture.source
    property alias fallbackIcon: fallback.name
    readonly property alias status: picture.status

    implicitWidth: 32
    implicitHeight: 32

    NetworkPicture {
        id: picture
        anchors.fill: parent
        recordsIcon: true
    }

    Icon {
        id: fallback
        objectName: "fallbackIcon"
        anchors.centerIn: parent
        visible: picture.status !== NetworkPicture.Ready
        name: "image"
        size: Math.max(1, Math.min(view.width, view.height) * 0.75)
    }
}
