// The traffic log's totals above one row per record, in a list that creates only the rows in view.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonListView {
    id: list

    required property TrafficDetailsModel pageModel

    sidePadding: 20
    maximumContentWidth: 980
    topMargin: 8
    bottomMargin: 20
    spacing: 0
    model: list.pageModel.entries

    header: Column {
        id: top

        // The list's own properties; the header is made in a context of its own.
        readonly property var view: ListView.view

        width: top.view.rowWidth
        bottomPadding: 12
        spacing: 12

        TrafficSummaryCards { width: parent.width; totals: top.view.pageModel.totals }

        Label {
            width: parent.width
            topPadding: 12
            text: Messages.currentMonthTraffic
            font: Theme.titleMedium
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }

        PanelEmptyView {
            visible: top.view.count === 0
            width: parent.width
            height: implicitHeight
            iconName: "data_usage"
            text: Messages.noTrafficRecords
        }
    }

    delegate: TrafficRecordRow { width: ListView.view.contentWidth }

    PullToRefresh { target: list; refreshing: list.pageModel.isRefreshing; onRefreshRequested: list.pageModel.refresh() }
}
