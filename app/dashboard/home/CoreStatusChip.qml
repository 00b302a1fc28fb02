// Names the site and the version, tells when the core is not plainly connected, and restarts it when pressed.
import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

Pressable {
    id: chip

    required property DashboardModel model
    readonly property string status: model.isRestarting ? Messages.coreRestarting
                                   : model.isCoreConnected ? Messages.connected
                                   : model.isCoreConnecting ? Messages.connecting : Messages.disconnected
    readonly property color statusColor: model.isCoreConnected ? Theme.success
                                       : model.isCoreConnecting ? Theme.primary : Theme.error
    readonly property bool showsStatus: model.isRestarting || !model.isCoreConnected
    /// The tooltip, which assistive technology hears as the description too, also while the pill is hidden.
    readonly property string hint: status + " · " + text

    text: Messages.restartCoreTooltip
    horizontalPadding: 14
    onClicked: model.restartCoreFromHome()
    Accessible.description: hint

    background: Rectangle {
        implicitHeight: 40
        radius: height / 2
        color: Theme.card
        border.color: Theme.hairline

        StateLayer { control: chip; radius: height / 2 }
    }

    contentItem: RowLayout {
        spacing: 7

        Label { Layout.fillWidth: true; text: chip.model.siteName; font: Theme.titleSmall }

        Label {
            visible: !(chip.showsStatus && Viewport.isMobile)
            text: "v" + chip.model.version
            font: Theme.labelMedium
            color: Theme.onSurfaceVariant
        }

        Rectangle { visible: chip.showsStatus; implicitWidth: 1; implicitHeight: 15; color: Theme.outlineVariant }
        Rectangle { visible: chip.showsStatus; implicitWidth: 7; implicitHeight: 7; radius: 4; color: chip.statusColor }

        Label {
            Layout.fillWidth: true
            visible: chip.showsStatus
            text: chip.status
            font: Theme.labelMedium
            color: chip.statusColor
        }

        Icon { visible: !chip.model.isRestarting; name: "restart_alt"; size: 17; color: Theme.primary }
        LoadingIndicator { visible: chip.model.isRestarting; size: 17 }
    }

    Tooltip { target: chip; text: chip.hint; shown: chip.hovered }
}
