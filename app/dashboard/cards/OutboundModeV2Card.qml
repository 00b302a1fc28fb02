// The outbound mode as one segmented control, coloured by the mode in force.
import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

DashboardCard {
    id: card

    readonly property list<color> modeColors: [Theme.secondaryContainer, Theme.darken3PrimaryContainer, Theme.tertiaryContainer]

    Accessible.name: Messages.outboundMode
    padding: 12

    OutboundModeModel { id: outbound }

    Item { Layout.fillHeight: true }
    SegmentedControl {
        Layout.fillWidth: true
        options: outbound.modes
        currentIndex: outbound.mode
        onPicked: index => outbound.mode = index
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: -card.padding
        Layout.rightMargin: -card.padding
        Layout.bottomMargin: -card.padding
        Layout.topMargin: card.padding
        Layout.preferredHeight: 8
        color: Qt.alpha(card.modeColors[outbound.mode] ?? Theme.secondaryContainer, 0.5)
    }
}
