// Checks a gift card's code, shows what the card is, and redeems it.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonPage {
    id: page

    title: Messages.giftCards
    data: GiftCardsModel { id: gift }

    ScrollColumn {
        maximumContentWidth: 620
        sidePadding: 20
        topPadding: 20
        spacing: 0

        Label {
            width: parent.width
            text: Messages.giftCards
            font: Theme.headlineSmall
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }

        Label {
            width: parent.width
            topPadding: 6
            text: Messages.giftCardDescription
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
        }

        Item { width: 1; height: 20 }

        CommonCard {
            width: parent.width
            type: CommonCard.Filled
            padding: 20
            spacing: 14

            TextField {
                Layout.fillWidth: true
                focus: true
                label: Messages.giftCardCode
                iconName: "card_giftcard"
                inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
                text: gift.code
                onEdited: gift.code = text
                onAccepted: gift.check()
            }

            Button {
                Layout.fillWidth: true
                text: Messages.checkGiftCard
                iconName: "search"
                enabled: !gift.isBusy
                busy: gift.isBusy && !gift.hasPreview
                onClicked: gift.check()
            }
        }

        Item { visible: gift.hasPreview; width: 1; height: 16 }

        CommonCard {
            visible: gift.hasPreview
            width: parent.width
            padding: 20
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                Icon {
                    name: gift.canRedeem ? "redeem" : "block"
                    color: gift.canRedeem ? Theme.success : Theme.error
                }

                Label { Layout.fillWidth: true; text: gift.title; font: Theme.titleMedium; wrapMode: Text.Wrap }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 10
                visible: text !== ""
                text: gift.description
                wrapMode: Text.Wrap
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: gift.rewards.length > 0
                spacing: 0

                Repeater {
                    model: gift.rewards

                    Label {
                        required property string modelData

                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        text: modelData
                        color: Theme.onSurfaceVariant
                        wrapMode: Text.Wrap
                    }
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 10
                visible: text !== ""
                text: gift.reason
                color: Theme.error
                wrapMode: Text.Wrap
            }

            Button {
                Layout.fillWidth: true
                Layout.topMargin: 16
                text: Messages.redeemGiftCard
                iconName: "redeem"
                enabled: gift.canRedeem && !gift.isBusy
                busy: gift.isBusy
                onClicked: gift.redeem()
            }
        }
    }
}
