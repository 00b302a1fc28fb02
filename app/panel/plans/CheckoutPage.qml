// Choosing the period and the coupon of a plan, seeing the total, and placing the order.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonPage {
    id: page

    /// A `PanelPlan` with the periods on offer.
    required property var plan
    property string initialPeriod

    title: Messages.planDetails

    Item {
        CheckoutModel { id: checkout; plan: page.plan; initialPeriod: page.initialPeriod }

        ScrollColumn {
            id: column
            width: parent.width
            height: parent.height - bar.height
            spacing: 12

            Rectangle {
                width: parent.width
                height: header.implicitHeight + 40
                radius: Theme.radiusLarge
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.primary }
                    GradientStop { position: 1; color: Qt.darker(Theme.primary, 1.25) }
                }

                ColumnLayout {
                    id: header
                    anchors { fill: parent; margins: 20 }
                    spacing: 6

                    Label {
                        Layout.fillWidth: true
                        text: checkout.planName
                        font: Theme.headlineSmall
                        color: Theme.onPrimary
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                    }

                    Label {
                        Layout.fillWidth: true
                        text: checkout.planSummary
                        color: Qt.alpha(Theme.onPrimary, 0.85)
                        wrapMode: Text.Wrap
                    }
                }
            }

            SectionTitle { leftPadding: 4; topPadding: 8; text: Messages.selectBillingCycle }

            Flow {
                width: parent.width
                spacing: 10

                Repeater {
                    model: checkout.periods

                    CommonCard {
                        id: tile

                        required property var modelData
                        readonly property bool isSelected: modelData.key === checkout.selectedPeriod

                        width: 150
                        padding: 12
                        spacing: 4
                        pressable: true
                        selected: isSelected
                        Accessible.name: modelData.label
                        onClicked: checkout.selectPeriod(modelData.key)

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 4

                            Label {
                                Layout.fillWidth: true
                                text: tile.modelData.label
                                font: Theme.labelLarge
                                color: tile.contentColor
                                elide: Text.ElideRight
                            }

                            Icon {
                                visible: tile.isSelected
                                name: "check_circle"
                                size: 18
                                color: Theme.primary
                            }
                        }

                        Label {
                            Layout.fillWidth: true
                            text: tile.modelData.price
                            font: Theme.titleMedium
                            color: tile.isSelected ? Theme.primary : Theme.onSurface
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            SectionTitle { leftPadding: 4; topPadding: 8; text: Messages.useCoupon }

            RowLayout {
                width: parent.width
                spacing: 8

                TextField {
                    Layout.fillWidth: true
                    iconName: "local_offer"
                    placeholder: Messages.couponCodePlaceholder
                    enabled: !checkout.isPurchasing
                    text: checkout.couponCode
                    onEdited: checkout.couponCode = text
                    onAccepted: checkout.checkCouponCode()
                }

                Button {
                    Layout.preferredHeight: 52
                    variant: Button.Tonal
                    radius: Theme.radiusMedium
                    text: Messages.verifyCoupon
                    busy: checkout.isCheckingCoupon
                    enabled: !checkout.isCheckingCoupon && !checkout.isPurchasing
                    onClicked: checkout.checkCouponCode()
                }
            }

            CommonCard {
                width: parent.width
                title: Messages.paymentTotal
                iconName: "receipt_long"
                spacing: 10

                TotalLine { label: Messages.planPeriod; value: checkout.periodText }
                TotalLine { label: Messages.originalPrice; value: checkout.originalPriceText }
                TotalLine { visible: checkout.discountText !== ""; label: Messages.discount; value: checkout.discountText }
                TotalLine {
                    visible: checkout.balanceText !== ""
                    label: Messages.balanceDeduction
                    value: checkout.balanceText
                }
                Divider { Layout.fillWidth: true }
                TotalLine { label: Messages.amountDue; value: checkout.amountDueText; emphasised: true }
            }
        }

        Rectangle {
            id: bar
            y: parent.height - height
            width: parent.width
            height: buy.height + 24
            color: Theme.surface

            Divider { width: parent.width }

            Button {
                id: buy
                x: Math.round((parent.width - width) / 2)
                y: 12
                width: Math.min(720, parent.width - 32)
                height: 52
                text: Messages.purchaseNow
                iconName: "shopping_bag"
                busy: checkout.isPurchasing
                enabled: checkout.selectedPeriod !== "" && !checkout.isPurchasing
                onClicked: checkout.buyNow()
            }
        }
    }

    component TotalLine: RowLayout {
        id: line

        property string label
        property string value
        property bool emphasised: false

        Layout.fillWidth: true
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: line.label
            color: line.emphasised ? Theme.onSurface : Theme.onSurfaceVariant
            font: line.emphasised ? Theme.titleMedium : Theme.bodyMedium
            wrapMode: Text.Wrap
        }

        Label {
            text: line.value
            font: line.emphasised ? Theme.titleLarge : Theme.bodyMedium
            color: line.emphasised ? Theme.primary : Theme.onSurface
            horizontalAlignment: Text.AlignRight
        }
    }
}
