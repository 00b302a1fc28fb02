// Every notice of the panel, below the page's heading: a panel may list any number, and only the rows in view are made.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonListView {
    id: rows

    required property NoticesModel notices

    sidePadding: 20
    topMargin: 20
    bottomMargin: 20
    maximumContentWidth: 900
    spacing: 12
    model: rows.notices.notices

    header: Column {
        id: top

        // The list's own; the header is made in a context of its own.
        readonly property var view: ListView.view
        readonly property NoticesModel notices: view.notices

        width: top.view.rowWidth
        bottomPadding: top.view.count > 0 ? 12 : 0
        spacing: 12

        // Where the row is narrow the button goes below the heading.
        GridLayout {
            id: headingRow
            width: parent.width
            columns: heading.implicitWidth + markAll.implicitWidth + columnSpacing <= width ? 2 : 1
            columnSpacing: 12
            rowSpacing: 8

            PageHeading {
                id: heading
                Layout.fillWidth: true
                text: Messages.notices
            }

            Button {
                id: markAll
                Layout.alignment: headingRow.columns === 2 ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignLeft
                variant: Button.Tonal
                iconName: "done_all"
                text: Messages.markAllAsRead
                enabled: top.notices.canMarkAllRead
                onClicked: top.notices.markAllRead()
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
            visible: top.view.count === 0
            iconName: "campaign"
            text: Messages.noNotices
        }
    }

    delegate: NoticeRow {}
}
