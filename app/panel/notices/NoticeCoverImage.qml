// The picture at the top of an announcement card, cropped to a wide box.
import QtQuick
import Veltora.Kit

Rectangle {
    id: cover

    property alias source: picture.source

    implicitHeight: width / 1.8823529411764706
    radius: 12
    color: Theme.surfaceContainer

    NetworkPicture {
        id: picture
        anchors.fill: parent
        crops: true
        radius: cover.radius
        maxSide: 1200
        namedByPanel: true
    }

    LoadingIndicator {
        anchors.centerIn: parent
        size: 24
        // A drawing shows only that it is on its way; a raster picture how much of it has come.
        value: cover.source.toLowerCase().includes("svg") ? -1 : picture.progress
        visible: picture.status === NetworkPicture.Loading
    }

    Icon {
        anchors.centerIn: parent
        visible: picture.status === NetworkPicture.Failed
        name: "image_not_supported"
        size: 36
    }
}
