// The picture at the top of an announcement card, cropped to a wide box.
import QtQuick
import Veltora.Kit

Rectangle {
    id: cover

    property alias source: picture.source

    implicitHeight: width / 1.8823529411764706
    radius: 12
    color: Theme.surfaceContainer
    clip: true

    NetworkPicture {
        id: picture
        readonly property real scale: Math.max(cover.width / Math.max(1, implicitWidth),
                                               cover.height / Math.max(1, implicitHeight))
        anchors.centerIn: parent
        width: status === NetworkPicture.Ready ? implicitWidth * scale : cover.width
        height: status === NetworkPicture.Ready ? implicitHeight * scale : cover.height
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
