// One record of the traffic log, under a divider where its day differs from the row before.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Column {
    id: row

    required property int index
    required property string date
    required property string amounts
    required property string billed
    required property string rate
    required property bool startsDay

    topPadding: index === 0 ? 0 : startsDay ? 12 : 10
    spacing: 12

    Divider {
        objectName: "traffic-day-divider"
        visible: row.startsDay
        x: 8
        width: row.width - 16
        color: Theme.outlineVariant
    }

    CommonCard {
        width: row.width
        padding: 0

        ListItem {
            Layout.fillWidth: true
            horizontalPadding: 18
            verticalPadding: 8
            pressable: false
            title: row.date
            subtitle: row.amounts
            leading: Rectangle {
                width: 40
                height: 40
                radius: 20
                color: Theme.primaryContainer

                Icon { anchors.centerIn: parent; name: "swap_vert"; color: Theme.onPrimaryContainer }
            }
            trailing: ColumnLayout {
                spacing: 2

                Label { Layout.alignment: Qt.AlignRight; text: row.billed; font: Theme.titleMedium }
                Label {
                    // Where the row is narrow the rate takes two lines rather than squeezing the date.
                    Layout.alignment: Qt.AlignRight
                    Layout.maximumWidth: Math.max(100, 0.32 * row.width)
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.Wrap
                    text: row.rate
                    font: Theme.bodySmall
                    color: Theme.onSurfaceVariant
                }
            }
        }
    }
}
