// The public address through which the program reaches the internet, with the flag of its country.
import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

DashboardCard {
    Accessible.name: Messages.networkDetection

    NetworkDetectionModel { id: detection }

    RowLayout {
        Layout.preferredHeight: Theme.metrics.titleMediumHeight
        spacing: 8

        Icon { visible: !detection.hasIpInfo; name: "network_check"; size: 20; color: Theme.onSurfaceVariant }
        Label {
            visible: detection.hasIpInfo
            text: detection.flag
            font: Theme.titleMedium
            color: Theme.softColor(Theme.onSurface)
        }
        TooltipText {
            Layout.fillWidth: true
            text: Messages.networkDetection
            font: Theme.titleSmall
            color: Theme.onSurfaceVariant
        }
        IconButton {
            Layout.leftMargin: -6
            text: Messages.tip
            iconName: "info_outline"
            implicitWidth: 28
            implicitHeight: 28
            onClicked: detection.showTip()
        }
    }

    CardBottomLine {
        loading: !detection.hasIpInfo && detection.isLoading
        text: detection.hasIpInfo ? detection.ip : Messages.timeout
        // The same red in both themes.
        color: detection.hasIpInfo ? Theme.softColor(Theme.onSurface) : "#f44336"
    }
}
