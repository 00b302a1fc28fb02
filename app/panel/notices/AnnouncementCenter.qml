// The side sheet of the home page's announcements: every notice as a card, with Mark all as read and Refresh.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonPage {
    id: center

    title: Messages.announcementCenter

    actions: [
        IconButton {
            id: markAll
            text: Messages.markAllAsRead
            iconName: "done_all"
            enabled: center.notices.canMarkAllRead
            onClicked: center.notices.markAllRead()

            Tooltip { target: markAll; text: Messages.markAllAsRead; shown: markAll.hovered }
        },
        IconButton {
            id: refresh
            text: Messages.refresh
            iconName: "refresh"
            onClicked: center.notices.refresh()

            Tooltip { target: refresh; text: Messages.refresh; shown: refresh.hovered }
        }
    ]

    readonly property NoticesModel notices: NoticesModel {}

    FadeSwitcher {
        content: center.notices.isSignedIn ? list : signedOut

        Component {
            id: signedOut

            Label {
                text: Messages.signIn
                color: Theme.onSurfaceVariant
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        Component {
            id: list

            PanelDataView {
                state: center.notices.state
                emptyText: Messages.noNotices
                emptyIconName: "campaign"
                contentView: Component {
                    // Only the cards in view are made, however many notices the panel lists.
                    CommonListView {
                        id: cards
                        sidePadding: 16
                        topMargin: 4
                        bottomMargin: 20
                        spacing: 12
                        model: center.notices.notices

                        delegate: AnnouncementItemCard {
                            required property int index
                            required date
                            required cover
                            required preview
                            required unread
                            required title

                            width: cards.rowWidth
                            onOpened: center.notices.openNotice(index)
                        }
                    }
                }
            }
        }
    }
}
