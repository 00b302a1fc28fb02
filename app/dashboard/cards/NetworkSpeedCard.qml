// The newest speed, and a line of the recent ones.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

DashboardCard {
    id: card

    /// Puts the speed under the title where the two do not fit side by side.
    readonly property bool stacked: Theme.metrics.textSize(speed.speedText, Theme.bodySmall).width
                                    + Theme.metrics.textSize(Messages.networkSpeed, Theme.titleSmall).width + 44
                                    > width - 2 * padding

    units: 2
    Accessible.name: Messages.networkSpeed

    NetworkSpeedModel { id: speed }

    InfoHeader {
        Layout.fillWidth: true
        title: Messages.networkSpeed
        iconName: "speed"

        SpeedLabel { visible: !card.stacked }
    }
    SpeedLabel { visible: card.stacked }
    TrafficChart {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 16 - card.spacing
        // Inside the card's hairline.
        Layout.leftMargin: 1 - card.padding
        Layout.rightMargin: 1 - card.padding
        Layout.bottomMargin: 1 - card.padding
        color: Theme.primary
        cornerRadius: card.radius - 1
        points: speed.points
    }

    component SpeedLabel: Label {
        text: speed.speedText
        font: Theme.bodySmall
        color: Qt.alpha(Theme.onSurfaceVariant, 0.8)
    }
}
