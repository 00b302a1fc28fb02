// A payment method's picture in a small rounded box, or a wallet where there is none.
import QtQuick
import Veltora.Kit

Rectangle {
    id: box

    property alias url: picture.source

    implicitWidth: 42
    implicitHeight: 42
    radius: Theme.radiusMedium
    color: Theme.surfaceContainerHigh

    NetworkPicture { id: picture; anchors { fill: parent; margins: 6 } namedByPanel: true }

    LoadingIndicator { anchors.centerIn: parent; visible: picture.status === NetworkPicture.Loading; size: 18 }

    Icon {
        anchors.centerIn: parent
        visible: picture.status === NetworkPicture.Empty || picture.status === NetworkPicture.Failed
        name: "account_balance_wallet"
        color: Theme.primary
    }
}
