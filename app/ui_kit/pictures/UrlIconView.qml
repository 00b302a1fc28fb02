// The icon behind an address or in a data URL. A glyph stands in while it loads and when it cannot be shown.
import QtQuick
import Veltora.Kit

Item {
    id: view

    property alias url: picture.source
    property alias fallbackIcon: fallback.name
    readonly property alias status: picture.status
    /// Whether a first download notes the address among the icon records; a preview of a text still being typed
    /// does not.
    property alias recordsIcon: picture.recordsIcon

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
