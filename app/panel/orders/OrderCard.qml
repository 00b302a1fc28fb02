// One order: its plan, number, date, amount and state, and for a pending one the buttons that pay or cancel it.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonCard {
    id: card

    required property string key
    required property string title
    required property string date
    required property string amount
    required property int status
    required property string statusText

    signal pay()
    signal cancel()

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
