// The account's orders, newest first, with Pay now and Cancel order for one that waits for payment.
pragma ComponentBehavior: Bound

import QtQuick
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

    PanelDataView {
        state: orders.ordersState
        contentView: content

        OrdersModel { id: orders }

        Component {
            id: content

            Item {
                OrdersHeading {
                    id: heading
                    x: orderList.leftMargin
                    y: 8
                    width: orderList.rowWidth
                    isEmpty: orders.orders.count === 0
                }

                CommonListView {
                    id: orderList
                    y: heading.y + heading.height
                    width: parent.width
                    height: parent.height - y
                    topMargin: 0
                    maximumContentWidth: 980
                    spacing: 12
                    model: orders.orders
                    delegate: OrderCard {
                        width: orderList.rowWidth
                        onPay: orders.payNowFromOrders(key)
                        onCancel: orders.confirmCancelOrder(key)
                    }

                    PullToRefresh { target: orderList; refreshing: orders.isRefreshing; onRefreshRequested: orders.refresh() }
                }
            }
        }
    }
}
