// The card of one profile: its name, its traffic and age, and a menu of all that can be done with it.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonCard {
    id: card

    required property ProfilesModel profilesModel
    required property string key
    required property string title
    required property bool isSubscription
    required property bool isCurrent
    required property bool isUpdating
    required property bool hasTraffic
    required property real usedRatio
    required property string trafficText
    required property string updatedText

    pressable: true
    selected: isCurrent
    padding: 0
    Accessible.name: title
    onClicked: profilesModel.select(key)

    RowLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        Layout.leftMargin: 16
        Layout.rightMargin: 4
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.bottomMargin: 14
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: card.title
                font: Theme.titleMedium
                color: card.contentColor
                elide: Text.ElideRight
            }
            SubscriptionInfoLine {
                Layout.fillWidth: true
                visible: card.hasTraffic
                usedRatio: card.usedRatio
                text: card.trafficText
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: card.updatedText
                font: Theme.bodySmall
                color: Theme.onSurfaceVariant
                elide: Text.ElideRight
            }
        }

        Item {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 6
            implicitWidth: 40
            implicitHeight: 40

            LoadingIndicator { anchors.centerIn: parent; visible: card.isUpdating; size: 20 }
            IconButton {
                id: menuButton
                anchors.fill: parent
                visible: !card.isUpdating
                text: Messages.more + " " + card.title
                iconName: "more_vert"
                onClicked: menu.open()

                CommonPopupMenu {
                    id: menu

                    ActionItem { text: Messages.edit; iconName: "edit"; onTriggered: card.profilesModel.edit(card.key) }
                    ActionItem {
                        text: Messages.preview
                        iconName: "visibility"
                        onTriggered: card.profilesModel.preview(card.key)
                    }
                    ActionItem {
                        visible: card.isSubscription
                        text: Messages.sync
                        iconName: "sync"
                        onTriggered: card.profilesModel.sync(card.key)
                    }
                    ActionItem {
                        text: Messages.more
                        iconName: "emergency"

                        ActionItem {
                            text: Messages.override
                            iconName: "extension"
                            onTriggered: card.profilesModel.editOverride(card.key)
                        }
                        ActionItem {
                            visible: card.isSubscription
                            text: Messages.copyLink
                            iconName: "content_copy"
                            onTriggered: card.profilesModel.copyLink(card.key)
                        }
                        ActionItem {
                            text: Messages.exportFile
                            iconName: "file_copy"
                            onTriggered: card.profilesModel.exportFile(card.key)
                        }
                    }
                    ActionItem {
                        text: Messages.delete
                        iconName: "delete"
                        danger: true
                        onTriggered: card.profilesModel.remove(card.key)
                    }
                }
            }
        }
    }

    Item { Layout.fillHeight: true }
}
