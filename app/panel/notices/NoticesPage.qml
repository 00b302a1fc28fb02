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
        emptyIconName: "campaign"
        emptyText: Messages.noNotices
        contentView: Component {
            ScrollColumn {
                sidePadding: 20
                topPadding: 20
                bottomPadding: 20
                maximumContentWidth: 900
                spacing: 12

                // The title is the page's own, above; where the row is narrow the button goes below the text.
                GridLayout {
                    width: parent.width
                    columns: width >= 560 ? 2 : 1
                    columnSpacing: 12
                    rowSpacing: 8

                    Label {
                        Layout.fillWidth: true
                        text: Messages.noticesDescription
                        color: Theme.onSurfaceVariant
                        wrapMode: Text.Wrap
                    }

                    Button {
                        Layout.alignment: Qt.AlignRight
                        variant: Button.Tonal
                        iconName: "done_all"
                        text: Messages.markAllAsRead
                        enabled: page.notices.canMarkAllRead
                        onClicked: page.notices.markAllRead()
                    }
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
