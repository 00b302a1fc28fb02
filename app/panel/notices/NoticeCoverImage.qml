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
    }

    LoadingIndicator {
        anchors.centerIn: parent
        size: 24
        visible: picture.status === NetworkPicture.Loading
    }

    Icon {
        anchors.centerIn: parent
        visible: picture.status === NetworkPicture.Failed
        name: "image_not_supported"
        size: 36
    }
}
