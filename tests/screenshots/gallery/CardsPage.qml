import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

CommonScaffold {
    title: Messages.dashboard
    actions: IconButton { text: Messages.settings; iconName: "settings" }
    floatingButton: ExtendedActionButton { text: Messages.delayTest; iconName: "speed" }

    ScrollColumn {
        spacing: 12

        CommonCard {
            width: parent.width
            title: Messages.trafficUsage
            iconName: "data_usage"

            Label { text: "38.2 GB"; font: Theme.headlineMedium }
            ProgressBar { Layout.fillWidth: true; value: 0.38 }
            Label { text: Messages.daysAgo(3); font: Theme.bodySmall; color: Theme.onSurfaceVariant }
        }

        GridLayout {
            width: parent.width
            columns: width > 500 ? 4 : 2
            columnSpacing: 12
            rowSpacing: 12

            Node { name: "🇯🇵 東京 01"; delay: "48 ms"; selected: true }
            Node { name: "🇭🇰 香港 02"; delay: "120 ms" }
            Node { name: "A node whose name is far too long"; delay: "310 ms"; type: CommonCard.Filled }
            Node { name: "🇩🇪 Frankfurt"; delay: "Timeout"; isError: true }
        }

        CommonCard {
            width: parent.width

            InfoHeader {
                title: Messages.outboundMode
                iconName: "call_split"

                CommonChip { text: Messages.edit }
            }
            SegmentedControl { Layout.fillWidth: true; options: ["Rule", "Global", "Direct"] }
        }

        Flow {
            width: parent.width
            spacing: 8

            Button { text: Messages.start; iconName: "power_settings_new" }
            Button { text: Messages.update; variant: Button.Tonal; busy: true }
            Button { text: Messages.delete; variant: Button.Outlined; danger: true }
            LoadingIndicator { size: 40 }
        }
    }

    component Node: CommonCard {
        id: card

        property string name
        property string delay

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        pressable: true
        spacing: 4

        TooltipText { Layout.fillWidth: true; text: card.name; font: Theme.titleSmall; color: card.contentColor }
        Label { text: card.delay; font: Theme.bodySmall; color: card.isError ? Theme.error : Theme.success }
    }
}
