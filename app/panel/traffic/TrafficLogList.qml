// The traffic log's totals above one row per record, in a list that creates only the rows in view.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonListView {
    id: list

    required property TrafficDetailsModel pageModel
    property real shownHeaderHeight: 0

    sidePadding: 20
    maximumContentWidth: 980
    topMargin: 8
    bottomMargin: 20
    spacing: 0
    model: list.pageModel.entries
    scrollsByKeys: true

    header: Column {
        id: top

        // The list's own properties; the header is made in a context of its own.
        readonly property var view: ListView.view

        width: top.view.rowWidth
        bottomPadding: 12
        spacing: 12

        PageHeading {
            width: parent.width
            bottomPadding: 8
            text: Messages.trafficDetails
        }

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

    // The header grows as its cards lay out, which would leave the list scrolled into it: one at its top stays there.
    Connections {
        target: list.headerItem

        function onHeightChanged() {
            const wasAtTop = list.contentY <= -list.shownHeaderHeight - list.topMargin + 1
            list.shownHeaderHeight = list.headerItem.height
            if (wasAtTop)
                list.positionViewAtBeginning()
        }
    }

    PullToRefresh { target: list; refreshing: list.pageModel.isRefreshing; onRefreshRequested: list.pageModel.refresh() }
}
