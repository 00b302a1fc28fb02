// The site's logo, or our own while there is none.
import QtQuick
import Veltora.Kit

Item {
    id: logo

    property alias url: picture.source

    implicitWidth: 68
    implicitHeight: 68

    Image {
        anchors.fill: parent
        visible: picture.status !== NetworkPicture.Ready
        source: "qrc:/assets/icons/app.svg"
        sourceSize { width: logo.width; height: logo.height }
    }

    Rectangle {
        anchors.fill: parent
        visible: picture.status === NetworkPicture.Ready
        radius: Theme.radiusLarge
        color: Theme.card
        border.color: Theme.hairline

        NetworkPicture { id: picture; anchors { fill: parent; margins: 8 } maxSide: 256; namedByPanel: true }
    }
}
