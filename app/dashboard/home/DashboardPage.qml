// The home page: the core's status and Sync at the top, the account and the one button at the bottom.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

FocusScope {
    DashboardModel { id: dashboard }

    ScrollColumn {
        anchors.fill: parent
        topPadding: 12
        spacing: Math.max(12, height - topPadding - bottomPadding - header.height - card.height)

        RowLayout {
            id: header
            width: parent.width
            spacing: 8

            CoreStatusChip { model: dashboard; Layout.fillWidth: true; Layout.maximumWidth: implicitWidth }

            Item { Layout.fillWidth: true }

            Button {
                id: sync
                variant: Button.Tonal
                text: Messages.sync
                iconName: "sync"
                busy: dashboard.isSyncing
                onClicked: dashboard.syncPanelSubscription()

                Tooltip {
                    target: sync
                    text: dashboard.isSyncing ? Messages.syncingPlanAndNodes : Messages.syncPlanAndNodesTooltip
                    shown: sync.hovered
                }
            }
        }

        FadeSwitcher {
            id: card
            width: parent.width
            content: dashboard.hasActivePlan ? accountCard : noPlanCard
        }
    }

    Component { id: accountCard; AccountCard {} }
    Component { id: noPlanCard; NoPlanCard { onPurchase: dashboard.openPlansPage() } }
}
