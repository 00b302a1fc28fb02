// The outbound mode as three rows to choose from.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

DashboardCard {
    id: card

    units: 2
    title: Messages.outboundMode
    iconName: "call_split"

    OutboundModeModel { id: outbound }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: -8
        Layout.rightMargin: -8
        spacing: 0

        Repeater {
            model: outbound.modes

            RadioListItem {
                required property int index
                required property string modelData

                Layout.fillWidth: true
                Layout.preferredHeight: Math.min((card.height - 2 * card.padding) / 3, Theme.metrics.bodyMediumHeight + 16)
                title: modelData
                isCurrent: index === outbound.mode
                horizontalPadding: 12
                onClicked: outbound.mode = index
            }
        }
    }
    Item { Layout.fillHeight: true }
}
