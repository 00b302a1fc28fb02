// Above the orders: what the page lists, or that there is nothing yet.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

Column {
    property bool isEmpty: false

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
        visible: parent.isEmpty
        width: parent.width
        height: visible ? implicitHeight : 0
        iconName: "receipt_long"
        text: Messages.noOrders
    }
}
