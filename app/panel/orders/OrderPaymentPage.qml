// Paying a pending order: what it is, and the payment methods with their fees.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonPage {
    id: page

    /// A `PanelOrder` and a `PriceQuote`.
    required property var order
    required property var quote
    property string planName

    title: Messages.orderPayment

    ScrollColumn {
        spacing: 12

        OrderPaymentModel { id: payment; order: page.order; quote: page.quote; planName: page.planName }

        Rectangle {
            width: parent.width
            height: info.implicitHeight + 40
            radius: Theme.radiusLarge
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.primary }
                GradientStop { position: 1; color: Qt.darker(Theme.primary, 1.25) }
            }

            ColumnLayout {
                id: info
                anchors { fill: parent; margins: 20 }
                spacing: 8

                Label {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 4
                    text: Messages.orderInformation
                    font: Theme.titleMedium
                    color: Theme.onPrimary
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                }

                InfoLine { label: Messages.plan; value: payment.planName }
                InfoLine { label: Messages.orderNumber; value: payment.tradeNo }
                InfoLine { label: Messages.originalPrice; value: payment.originalPriceText }
                InfoLine { label: Messages.amountDue; value: payment.amountDueText }
                InfoLine { label: Messages.status; value: Messages.orderPending }
            }
        }

        SectionTitle { leftPadding: 4; topPadding: 8; text: Messages.choosePaymentMethod }

        PanelDataView {
            width: parent.width
            height: implicitHeight
            state: payment.methodsState
            emptyIconName: "payment"
            emptyText: Messages.noPaymentMethods
            contentView: Component {
                Column {
                    id: tiles
                    spacing: 10

                    Repeater {
                        model: payment.methods

                        MethodTile { width: tiles.width }
                    }
                }
            }
        }
    }

    component InfoLine: RowLayout {
        id: line

        property string label
        property string value

        Layout.fillWidth: true
        spacing: 16

        Label { Layout.alignment: Qt.AlignTop; text: line.label; color: Qt.alpha(Theme.onPrimary, 0.8) }
        Label {
            Layout.fillWidth: true
            text: line.value
            color: Theme.onPrimary
            font: Theme.labelLarge
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 4
            elide: Text.ElideRight
        }
    }

    component MethodTile: Pressable {
        id: tile

        required property string key
        required property string name
        required property string feeText
        required property string totalText
        required property string iconUrl
        readonly property bool isPaying: payment.payingMethodId === key

        text: name
        enabled: payment.payingMethodId === ""
        padding: 12
        onClicked: payment.payOrder(key)

        background: Rectangle {
            radius: Theme.radiusLarge
            color: Theme.card
            border { width: 1; color: Theme.hairline }

            StateLayer { control: tile; radius: Theme.radiusLarge }
        }

        contentItem: RowLayout {
            spacing: 12

            PaymentMethodIcon { url: tile.iconUrl }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label { Layout.fillWidth: true; text: tile.name; font: Theme.titleSmall; elide: Text.ElideRight }
                Label {
                    Layout.fillWidth: true
                    text: Messages.paymentFee + ": " + tile.feeText
                    font: Theme.bodySmall
                    color: Theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                }
            }

            LoadingIndicator { visible: tile.isPaying; size: 20 }
            Label { visible: !tile.isPaying; text: tile.totalText; font: Theme.titleSmall; color: Theme.primary }
            Icon { visible: !tile.isPaying; name: "chevron_right" }
        }
    }
}
