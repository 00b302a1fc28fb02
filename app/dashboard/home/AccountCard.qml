// The plan, the node and the mode, above the button that connects.
import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonCard {
    id: card

    /// Beside the connection's state where both fit, else below it.
    readonly property bool fitsRenewBeside: stateText.implicitWidth + renewBeside.implicitWidth + 26 + 2 * status.spacing
                                            <= width - 2 * padding

    radius: Theme.radiusGroup

    RowLayout {
        id: status

        readonly property color color: connection.showSpinner ? Theme.primary
                                     : connection.shownConnected ? Theme.success
                                     : connection.canConnect ? Theme.warning : Theme.error

        Layout.bottomMargin: 4
        spacing: 8

        AccountCardModel { id: account }
        QuickConnectModel { id: connection }

        LoadingIndicator { visible: connection.showSpinner; size: 18 }

        Icon {
            visible: !connection.showSpinner
            name: connection.shownConnected ? "check_circle_outline"
                : connection.canConnect ? "radio_button_unchecked" : "warning_amber"
            size: 18
            color: status.color
        }

        Label {
            id: stateText
            Layout.fillWidth: true
            text: connection.showSpinner ? connectButton.text
                : connection.shownConnected ? Messages.networkConnected
                : connection.canConnect ? Messages.notConnected : Messages.noAvailableNodes
            font: Theme.titleSmall
            color: status.color
            wrapMode: Text.Wrap
        }

        RenewButton { id: renewBeside; model: account; visible: card.fitsRenewBeside }
    }

    RenewButton {
        visible: !card.fitsRenewBeside
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: -6
        model: account
    }

    component RenewButton: Button {
        required property AccountCardModel model

        variant: Button.Plain
        horizontalPadding: 8
        text: model.isSignedIn ? Messages.renewSubscription : Messages.signIn
        iconName: model.isSignedIn ? "sync" : "login"
        busy: model.isRenewing
        enabled: !model.isRenewing
        onClicked: model.runPanelAction()
    }

    Button {
        visible: account.offersTrafficReset
        Layout.alignment: Qt.AlignRight
        variant: Button.Plain
        horizontalPadding: 8
        text: Messages.resetTraffic
        iconName: "restart_alt"
        onClicked: account.resetTraffic()
    }

    RowLayout {
        visible: connection.shownConnected
        spacing: 8

        InfoTile { iconName: "speed"; label: Messages.proxyRealtimeSpeed; value: account.speed }
        InfoTile { iconName: "swap_vert"; label: Messages.sessionProxyTraffic; value: account.sessionTraffic }
    }

    RowLayout {
        spacing: 8

        InfoTile { iconName: "event"; label: Messages.expiresOn; value: account.expiryDate || Messages.neverExpires }
        InfoTile { iconName: "data_usage"; label: Messages.usedTraffic; value: account.usage }
    }

    RowLayout {
        spacing: 10

        ProgressBar { Layout.fillWidth: true; value: account.usedRatio; Accessible.name: Messages.usedTraffic }
        Label { text: Math.round(100 * account.usedRatio) + "%"; font: Theme.labelMedium; color: Theme.onSurfaceVariant }
    }

    HomeNodeTile { Layout.fillWidth: true; model: account }

    GridLayout {
        id: choices
        columns: modes.implicitWidth + features.implicitWidth + columnSpacing <= card.width - 2 * card.padding ? 2 : 1
        columnSpacing: 8
        rowSpacing: 8

        SegmentedControl {
            id: modes
            Layout.fillWidth: true
            options: [Messages.smartRouting, Messages.globalProxy]
            icons: ["auto_awesome", "public"]
            tooltips: [Messages.smartRoutingTooltip, Messages.globalProxyTooltip]
            currentIndex: account.isGlobal ? 1 : 0
            onPicked: index => account.setGlobal(index === 1)
        }

        Button {
            id: features

            readonly property Component panel: Component { FeaturesPanel {} }

            Layout.fillWidth: choices.columns === 1
            horizontalPadding: 12
            radius: Theme.radiusMedium
            variant: Button.Outlined
            text: Messages.features
            iconName: "tune"
            onClicked: Navigation.showSidePanel(panel)
        }
    }

    QuickConnectButton { id: connectButton; Layout.fillWidth: true; Layout.topMargin: 4; model: connection }
}
