// The account's orders, newest first, with Pay now and Cancel order for one that waits for payment.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonPage {
    title: Messages.orders
    actions: IconButton {
        text: Messages.refresh
        iconName: "refresh"
        enabled: !orders.isRefreshing
        onClicked: orders.refresh()
    }

    OrdersModel { id: orders }

    PanelDataView {
        state: orders.ordersState
        contentView: Component {
            CommonListView {
                maximumContentWidth: 980
                spacing: 12
                model: orders.orders
                header: Column {
                    width: ListView.view.rowWidth
                    bottomPadding: 12
                    spacing: 4

                    Label {
                        width: parent.width
                        text: Messages.orders
                        font: Theme.titleLarge
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                    }

                    Label {
                        width: parent.width
                        text: Messages.orderHistoryDescription
                        color: Theme.onSurfaceVariant
                        wrapMode: Text.Wrap
                    }

                    PanelEmptyView {
                        visible: orders.orders.count === 0
                        width: parent.width
                        height: visible ? implicitHeight : 0
                        iconName: "receipt_long"
                        text: Messages.noOrders
                    }
                }

                delegate: OrderCard {
                    onPay: orders.payNowFromOrders(key)
                    onCancel: orders.confirmCancelOrder(key)
                }
            }
        }
    }

    component OrderCard: CommonCard {
        id: card

        required property string key
        required property string title
        required property string date
        required property string amount
        required property int status
        required property string statusText

        signal pay()
        signal cancel()

        width: ListView.view.rowWidth
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label { Layout.fillWidth: true; text: card.title; font: Theme.titleMedium; wrapMode: Text.Wrap }
                Label {
                    Layout.fillWidth: true
                    text: card.key
                    font: Theme.bodySmall
                    color: Theme.onSurfaceVariant
                    elide: Text.ElideRight
                }
            }

            OrderStatusChip { Layout.alignment: Qt.AlignTop; status: card.status; text: card.statusText }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Label { Layout.fillWidth: true; text: card.date; color: Theme.onSurfaceVariant }
            Label { text: card.amount; font: Theme.titleMedium }
        }

        RowLayout {
            visible: card.status === OrdersModel.Pending
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button { variant: Button.Plain; text: Messages.cancelOrder; onClicked: card.cancel() }
            Button { text: Messages.payNow; iconName: "payment"; onClicked: card.pay() }
        }
    }
}
