// Every notice of the panel, as rows that open to show their content and are then read.
pragma ComponentBehavior: Bound

import QtQuick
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

            NoticeList { notices: page.notices }
        }
    }
}
