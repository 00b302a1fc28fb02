// The state of the account: who, which plan until when, the money, the traffic, and the way to renew.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

Rectangle {
    id: card

    required property MineModel model

    implicitHeight: column.implicitHeight
    radius: Theme.radiusGroup
    color: Theme.card

    ColumnLayout {
        id: column
        width: card.width
        spacing: 0

        // Columns rather than layouts, which keep the height of the address before it wraps.
        Item {
            id: header

            // Where the address and the expiry do not fit side by side, the expiry goes below.
            readonly property bool stacks: email.implicitWidth + expiry.width + 44 > width

            Layout.fillWidth: true
            implicitHeight: (stacks ? who.height + 8 + expiry.height : Math.max(who.height, expiry.height)) + 32

            Column {
                id: who
                x: 16
                y: 16
                width: parent.width - 32 - (header.stacks ? 0 : expiry.width + 12)
                spacing: 4

                Label {
                    id: email
                    width: parent.width
                    text: card.model.email
                    font: Theme.titleMedium
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    maximumLineCount: 2
                }

                Rectangle {
                    width: Math.min(plan.implicitWidth + 20, parent.width)
                    height: plan.implicitHeight + 6
                    radius: height / 2
                    color: Theme.secondaryContainer

                    Label {
                        id: plan
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 20
                        text: card.model.planName
                        font: Theme.labelMedium
                        color: Theme.onSecondaryContainer
                    }
                }
            }

            Column {
                id: expiry
                x: header.stacks ? 16 : parent.width - 16 - width
                y: header.stacks ? who.y + who.height + 8 : 16
                width: Math.min(Math.max(expiryLabel.implicitWidth, expiryValue.implicitWidth), parent.width / 2)
                spacing: 2

                Label {
                    id: expiryLabel
                    width: parent.width
                    text: card.model.activated ? Messages.expiresOn : Messages.status
                    font: Theme.labelMedium
                    color: Theme.onSurfaceVariant
                    horizontalAlignment: header.stacks ? Text.AlignLeft : Text.AlignRight
                }
                Label {
                    id: expiryValue
                    width: parent.width
                    text: card.model.activated ? card.model.expiryText : Messages.notActivated
                    font: Theme.titleSmall
                    color: Theme.primary
                    horizontalAlignment: header.stacks ? Text.AlignLeft : Text.AlignRight
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: body.implicitHeight + 26
            radius: card.radius
            color: Theme.surfaceContainer

            // Square at the top, where it meets the header.
            Rectangle { width: parent.width; height: parent.radius; color: parent.color }

            ColumnLayout {
                id: body
                x: 16
                y: 12
                width: parent.width - 32
                spacing: 0

                Rectangle {
                    visible: !card.model.activated
                    Layout.fillWidth: true
                    Layout.bottomMargin: 10
                    implicitHeight: info.implicitHeight + 24
                    radius: Theme.radiusMedium
                    color: Theme.primaryContainer

                    RowLayout {
                        id: info
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 10

                        Icon { Layout.alignment: Qt.AlignTop; name: "info_outline"; size: 20; color: Theme.onPrimaryContainer }
                        Label {
                            Layout.fillWidth: true
                            text: Messages.autoSyncAfterPurchase
                            color: Theme.onPrimaryContainer
                            wrapMode: Text.Wrap
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    Icon { name: "account_balance_wallet"; color: Theme.primary }
                    Amount { label: Messages.balance; value: card.model.balanceText }
                    Amount { label: Messages.commission; value: card.model.commissionText }
                }

                RowLayout {
                    visible: card.model.activated
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    spacing: 8

                    Label { text: Messages.usedTraffic; color: Theme.onSurfaceVariant }
                    Label {
                        Layout.fillWidth: true
                        text: card.model.usageText
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideLeft
                    }
                }

                ProgressBar {
                    visible: card.model.activated
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    implicitHeight: 9
                    value: card.model.usedRatio
                    Accessible.name: Messages.usedTraffic
                }

                Button {
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    text: card.model.activated ? Messages.renewSubscription : Messages.purchasePlanNow
                    iconName: card.model.activated ? "sync" : "shopping_bag"
                    busy: card.model.isRenewing
                    enabled: !card.model.isRenewing
                    onClicked: card.model.renew()
                }

                Button {
                    visible: card.model.offersTrafficReset
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    variant: Button.Outlined
                    text: Messages.resetTraffic
                    iconName: "restart_alt"
                    onClicked: card.model.resetTraffic()
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: "transparent"
        border.color: Theme.hairline
    }

    component Amount: ColumnLayout {
        id: amount

        property string label
        property string value

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 2

        Label {
            Layout.fillWidth: true
            text: amount.label
            font: Theme.labelMedium
            color: Theme.onSurfaceVariant
            // A long name at a large text size shrinks before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            text: amount.value
            font: Theme.titleSmall
            elide: Text.ElideRight
        }
    }
}
