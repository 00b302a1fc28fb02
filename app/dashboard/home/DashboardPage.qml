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
        id: column
        anchors.fill: parent
        topPadding: 12
        spacing: 0

        RowLayout {
            id: header
            width: parent.width
            spacing: 8

            CoreStatusChip { id: chip; model: dashboard; Layout.fillWidth: true; Layout.maximumWidth: implicitWidth }

            Item { Layout.fillWidth: true }

            Button {
                id: sync

                readonly property real fullWidth: syncText.advanceWidth + 26 + 2 * horizontalPadding

                variant: Button.Tonal
                text: Messages.sync
                iconName: "sync"
                // Where the site's name would be cut, the button gives up its text.
                iconOnly: chip.implicitWidth + fullWidth + bell.width + 2 * header.spacing > header.width
                busy: dashboard.isSyncing
                onClicked: dashboard.syncPanelSubscription()

                TextMetrics { id: syncText; font: Theme.labelLarge; text: sync.text }

                Tooltip {
                    target: sync
                    text: dashboard.isSyncing ? Messages.syncingPlanAndNodes : Messages.syncPlanAndNodesTooltip
                    shown: sync.hovered
                }
            }

            IconButton {
                id: bell
                text: Messages.announcementCenter
                iconName: "notifications"
                onClicked: dashboard.openAnnouncements()

                Rectangle {
                    visible: dashboard.anyUnread
                    x: parent.width / 2 + 3
                    y: parent.height / 2 - 10
                    width: 8
                    height: 8
                    radius: 4
                    color: Theme.error
                }

                Tooltip { target: bell; text: Messages.announcementCenter; shown: bell.hovered }
            }
        }

        Item { width: 1; height: 10 }

        AnnouncementsCard {
            id: announcements
            width: parent.width
            title: dashboard.announcementTitle
            unread: dashboard.anyUnread
            onClicked: dashboard.openAnnouncements()
        }

        Item {
            width: 1
            height: Math.max(12, column.height - column.topPadding - column.bottomPadding - header.height - 10
                             - announcements.height - card.height)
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
