// One provider of the core: when it was updated, its subscription, and what the user can do with it.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

Rectangle {
    id: item

    required property string name
    required property string updated
    required property bool hasSubscription
    required property real usedShare
    required property string usage
    required property bool isHttp
    required property bool isUpdating
    required property int position

    signal syncRequested()
    signal uploadRequested()

    implicitHeight: column.implicitHeight + 24
    color: Theme.card
    radius: position === ListItem.Middle ? 4 : Theme.radiusGroup
    Accessible.role: Accessible.ListItem
    Accessible.name: name

    // Squares off the side that touches a neighbour.
    Rectangle {
        visible: item.position === ListItem.Start || item.position === ListItem.End
        y: item.position === ListItem.Start ? parent.height - height : 0
        width: parent.width
        height: Theme.radiusGroup
        radius: 4
        color: item.color
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16; topMargin: 12 }
        spacing: 4

        Label {
            Layout.fillWidth: true
            text: item.name
            font: Theme.bodyLarge
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: item.updated
            font: Theme.bodySmall
            color: Theme.onSurfaceVariant
            elide: Text.ElideRight
        }
        SubscriptionInfoLine {
            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: item.hasSubscription
            usedRatio: item.usedShare
            text: item.usage
        }
        Row {
            Layout.topMargin: 4
            spacing: 8

            Button {
                variant: Button.Tonal
                iconName: "upload"
                text: Messages.upload
                Accessible.name: Messages.upload + " " + item.name
                onClicked: item.uploadRequested()
            }
            Button {
                visible: item.isHttp && !item.isUpdating
                variant: Button.Tonal
                iconName: "sync"
                text: Messages.sync
                Accessible.name: Messages.sync + " " + item.name
                onClicked: item.syncRequested()
            }
            LoadingIndicator {
                visible: item.isHttp && item.isUpdating
                size: 30
                Accessible.name: Messages.sync + " " + item.name
            }
        }
    }
}
