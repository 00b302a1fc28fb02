// Every notice of the panel, as rows that open to show their content and are then read.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonPage {
    id: page

    title: Messages.notices

    readonly property NoticesModel notices: NoticesModel {}

    PanelDataView {
        state: page.notices.state
        contentView: noticeList
        // An empty list keeps the header and the description above its empty state.
        emptyView: noticeList

        Component {
            id: noticeList

            ScrollColumn {
                sidePadding: 20
                topPadding: 20
                bottomPadding: 20
                maximumContentWidth: 900
                spacing: 12

                // Where the row is narrow the button goes below the heading.
                GridLayout {
                    id: header
                    width: parent.width
                    columns: heading.implicitWidth + markAll.implicitWidth + columnSpacing <= width ? 2 : 1
                    columnSpacing: 12
                    rowSpacing: 8

                    Label {
                        id: heading
                        Layout.fillWidth: true
                        text: Messages.notices
                        font: Theme.titleLarge
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                    }

                    Button {
                        id: markAll
                        Layout.alignment: header.columns === 2 ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignLeft
                        variant: Button.Tonal
                        iconName: "done_all"
                        text: Messages.markAllAsRead
                        enabled: page.notices.canMarkAllRead
                        onClicked: page.notices.markAllRead()
                    }
                }

                Label {
                    width: parent.width
                    text: Messages.noticesDescription
                    color: Theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                }

                PanelEmptyView {
                    width: parent.width
                    visible: page.notices.notices.count === 0
                    iconName: "campaign"
                    text: Messages.noNotices
                }

                Repeater {
                    model: page.notices.notices

                    delegate: PanelExpansionCard {
                        id: row

                        required property string key
                        required title
                        required property string date
                        required property bool pinned
                        required property bool unread
                        required property string content

                        width: parent?.width ?? 0
                        iconName: pinned ? "push_pin" : "notifications"
                        iconColor: Theme.primary
                        badge: unread
                        subtitle: date
                        onToggled: opened => { if (opened) page.notices.markRead(key) }
                        body: Component { RichContentView { source: row.content } }
                    }
                }
            }
        }
    }
}
