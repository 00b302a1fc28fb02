// The two tabs of the invitation page's last card.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

RowLayout {
    id: tabs

    required property InviteCommissionModel model

    spacing: 0
    Accessible.role: Accessible.PageTabList
    Accessible.name: Messages.inviteAndCommission

    Repeater {
        model: [{ icon: "qr_code_2", text: Messages.inviteCodes }, { icon: "receipt_long", text: Messages.commissionDetails }]

        Pressable {
            id: tab

            required property int index
            required property var modelData
            readonly property bool isCurrent: tabs.model.tab === index
            readonly property color color: isCurrent ? Theme.primary : Theme.onSurfaceVariant

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: modelData.text
            padding: 12
            onClicked: tabs.model.tab = index
            accessibleRole: Accessible.PageTab
            Accessible.selected: isCurrent

            background: Item {
                // Inside the tab, so that it keeps clear of the card's round corners.
                StateLayer { control: tab; anchors.margins: 6; radius: Theme.radiusLarge; ringOffset: -2 }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 3
                    color: Theme.primary
                    opacity: tab.isCurrent ? 1 : 0

                    Behavior on opacity { NumberAnimation { duration: 220 } }
                }
            }

            contentItem: Column {
                spacing: 4

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: tab.modelData.icon; color: tab.color }

                Label {
                    width: parent.width
                    text: tab.text
                    font.family: Theme.labelLarge.family
                    font.pixelSize: Theme.labelLarge.pixelSize
                    font.weight: tab.isCurrent ? Font.Bold : Theme.labelLarge.weight
                    color: tab.color
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    Accessible.ignored: true
                }
            }
        }
    }
}
