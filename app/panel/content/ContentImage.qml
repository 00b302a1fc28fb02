// One picture in a notice or an article: a ring while it loads, a broken picture when it cannot be shown, else the
// picture fitted to the width with rounded corners.
import QtQuick
import Veltora.Kit

Item {
    id: view

    property alias source: picture.source
    property string alternativeText
    /// A tap opens the link around the picture.
    property bool linked: false
    property real radius: 12
    /// An article's picture: from the network and raster only.
    property alias rasterFromNetworkOnly: picture.rasterFromNetworkOnly

    signal clicked()

    readonly property real pictureHeight: picture.status === NetworkPicture.Ready
        ? Math.min(picture.implicitHeight, width * picture.implicitHeight / Math.max(1, picture.implicitWidth))
        : picture.status === NetworkPicture.Failed ? 96 : 128

    implicitHeight: pictureHeight + 12
    Accessible.role: Accessible.Graphic
    Accessible.name: alternativeText.trim()

    Rectangle {
        id: frame
        y: 6
        width: picture.status === NetworkPicture.Ready
               ? Math.min(view.width, view.pictureHeight * picture.implicitWidth / Math.max(1, picture.implicitHeight))
               : view.width
        height: view.pictureHeight
        radius: view.radius
        color: picture.status === NetworkPicture.Ready ? "transparent" : Theme.surfaceContainer

        NetworkPicture {
            id: picture
            anchors.fill: parent
            radius: view.radius
            maxSide: 1600
            namedByPanel: true
        }

        LoadingIndicator {
            anchors.centerIn: parent
            size: 28
            // An article's picture shows how much of it has come, where the server said how much there is.
            value: view.rasterFromNetworkOnly ? picture.progress : -1
            visible: picture.status === NetworkPicture.Loading || picture.status === NetworkPicture.Empty
        }

        Icon {
            anchors.centerIn: parent
            visible: picture.status === NetworkPicture.Failed
            name: "broken_image"
            size: 36
        }
    }

    MouseArea {
        anchors.fill: frame
        enabled: view.linked
        cursorShape: Qt.PointingHandCursor
        onClicked: view.clicked()
    }
}
