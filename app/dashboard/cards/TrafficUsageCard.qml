// The upload and download totals of the run, as numbers and as a two-part ring.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

DashboardCard {
    id: card

    readonly property real legendWidth: Math.max(Theme.metrics.textSize(Messages.upload, Theme.bodySmall).width,
                                                 Theme.metrics.textSize(Messages.download, Theme.bodySmall).width) + 24

    units: 2
    title: Messages.trafficUsage
    iconName: "data_saver_off"

    TrafficUsageModel { id: usage }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4

        DonutChart {
            id: ring
            // Leaves the legend room beside it.
            width: Math.min(parent.height, parent.width * 0.6)
            height: width
            values: usage.slices
            colors: [Theme.darken3PrimaryContainer, Theme.darken2SecondaryContainer]
            strokeWidth: Theme.metrics.textScaledValue(10)
            duration: 300
        }
        Column {
            x: ring.width + 8
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            visible: width >= card.legendWidth
            spacing: 4

            Repeater {
                model: [[Messages.upload, Theme.darken3PrimaryContainer], [Messages.download, Theme.darken2SecondaryContainer]]

                Row {
                    id: entry

                    required property var modelData

                    width: parent.width
                    spacing: 4

                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 20; height: 8; radius: 3; color: entry.modelData[1] }
                    Label { width: parent.width - 24; text: entry.modelData[0]; font: Theme.bodySmall }
                }
            }
        }
    }
    Repeater {
        model: [["arrow_upward", Theme.darken3PrimaryContainer, usage.uploadValue, usage.uploadUnit, Messages.upload],
                ["arrow_downward", Theme.darken2SecondaryContainer, usage.downloadValue, usage.downloadUnit, Messages.download]]

        RowLayout {
            id: total

            required property var modelData

            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: `${modelData[4]} ${modelData[2]} ${modelData[3]}`

            Icon { name: total.modelData[0]; size: 14; color: total.modelData[1] }
            Label {
                Layout.fillWidth: true
                text: total.modelData[2]
                font: Theme.bodySmall
                wrapMode: Text.Wrap
                maximumLineCount: 2
                Accessible.ignored: true
            }
            Label {
                text: total.modelData[3]
                font: Theme.bodySmall
                color: Theme.fadedColor(Theme.onSurface)
                Accessible.ignored: true
            }
        }
    }
}
