// The referral programme: the account's balances, the numbers of its invitations, its codes and its commission.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonPage {
    id: page

    title: Messages.inviteAndCommission
    data: [
        InviteCommissionModel { id: invite },
        Component { id: codesTab; InviteCodesTab { model: invite } },
        Component { id: recordsTab; CommissionRecordsTab { model: invite } }
    ]
    actions: IconButton {
        text: Messages.refresh
        iconName: "refresh"
        enabled: !invite.isRefreshing
        onClicked: invite.refresh()
    }

    PanelDataView {
        state: invite.overview
        contentView: Component {
            ScrollColumn {
                id: scroll
                maximumContentWidth: 900
                spacing: 16
                refreshable: true
                refreshing: invite.isRefreshing
                onRefreshRequested: invite.refresh()

                GlassCard {
                    width: parent.width
                    radius: 28
                    padding: 20

                    Column {
                        width: parent.width
                        spacing: 18

                        CardHeader { width: parent.width; iconName: "account_balance_wallet"; title: Messages.accountInformation }

                        TileGrid {
                            id: balances
                            width: parent.width

                            InviteTile {
                                width: balances.cellWidth
                                iconName: "account_balance"
                                label: Messages.accountBalance
                                value: invite.accountBalance
                                emphasised: true
                            }
                            InviteTile {
                                width: balances.cellWidth
                                iconName: "savings"
                                tint: Theme.tertiary
                                label: Messages.availableCommission
                                value: invite.commissionBalance
                            }
                            Button {
                                width: balances.cellWidth
                                height: 52
                                radius: Theme.radiusLarge
                                variant: Button.Tonal
                                text: Messages.transfer
                                iconName: "swap_horiz"
                                enabled: invite.canTransfer
                                busy: invite.isTransferring
                                onClicked: invite.transfer()
                            }
                            Button {
                                width: balances.cellWidth
                                height: 52
                                radius: Theme.radiusLarge
                                text: Messages.applyWithdrawal
                                iconName: "account_balance"
                                enabled: invite.canWithdraw
                                busy: invite.isWithdrawing
                                onClicked: invite.withdraw()
                            }
                        }

                        Column {
                            width: parent.width
                            spacing: 8
                            visible: invite.minimumWithdrawal !== "" || invite.isConfigLoading || invite.hasConfigFailed

                            Label {
                                width: parent.width
                                visible: invite.minimumWithdrawal !== ""
                                text: invite.minimumWithdrawal
                                font: Theme.bodySmall
                                color: Theme.onSurfaceVariant
                                horizontalAlignment: Text.AlignRight
                            }
                            ProgressBar { width: parent.width; height: 2; visible: invite.isConfigLoading; indeterminate: true }
                            Button {
                                anchors.right: parent.right
                                visible: invite.hasConfigFailed
                                variant: Button.Plain
                                text: Messages.refresh
                                iconName: "refresh"
                                onClicked: invite.retryConfig()
                            }
                        }
                    }
                }

                GlassCard {
                    width: parent.width
                    radius: 28
                    padding: 20

                    Column {
                        width: parent.width
                        spacing: 18

                        CardHeader { width: parent.width; iconName: "analytics"; title: Messages.invitationStatistics }

                        TileGrid {
                            id: stats
                            width: parent.width

                            InviteTile {
                                width: stats.cellWidth
                                iconName: "group_add"
                                label: Messages.registeredUsers
                                value: invite.invitedCount
                            }
                            InviteTile {
                                width: stats.cellWidth
                                iconName: "percent"
                                tint: Theme.tertiary
                                label: Messages.commissionRate
                                value: invite.commissionRate
                            }
                            InviteTile {
                                width: stats.cellWidth
                                iconName: "paid"
                                tint: Theme.success
                                label: Messages.confirmedCommission
                                value: invite.totalCommission
                            }
                            InviteTile {
                                width: stats.cellWidth
                                iconName: "hourglass_empty"
                                tint: Theme.warning
                                label: Messages.pendingCommission
                                value: invite.pendingCommission
                            }
                        }
                    }
                }

                GlassCard {
                    width: parent.width
                    radius: 28
                    padding: 0

                    Column {
                        width: parent.width

                        InviteTabs { width: parent.width; model: invite }

                        Divider { width: parent.width }

                        FadeSwitcher {
                            width: parent.width
                            height: implicitHeight
                            content: invite.tab === 0 ? codesTab : recordsTab
                        }
                    }
                }
            }
        }
    }
}
