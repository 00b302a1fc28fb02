// The account's traffic log: three totals, then one row per record in the panel's order.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonScaffold {
    id: page

    title: Messages.trafficDetails
    loading: traffic.isRefreshing
    actions: IconButton {
        text: Messages.refresh
        iconName: "refresh"
        onClicked: traffic.refresh()
    }

    readonly property TrafficDetailsModel model: TrafficDetailsModel { id: traffic }

    PanelDataView {
        state: traffic.state
        contentView: CommonListView {
            id: list

            sidePadding: 20
            maximumContentWidth: 980
            topMargin: 8
            bottomMargin: 20
            spacing: 0
            model: traffic.entries

            header: Column {
                width: list.rowWidth
                bottomPadding: 12
                spacing: 12

                TrafficSummaryCards { width: parent.width; totals: traffic.totals }

                Label {
                    width: parent.width
                    topPadding: 12
                    text: Messages.currentMonthTraffic
                    font: Theme.titleMedium
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                }

                PanelEmptyView {
                    visible: list.count === 0
                    width: parent.width
                    height: implicitHeight
                    iconName: "data_usage"
                    text: Messages.noTrafficRecords
                }
            }

            delegate: TrafficRecordRow { width: list.rowWidth }

            PullToRefresh { target: list; refreshing: traffic.isRefreshing; onRefreshRequested: traffic.refresh() }
        }
    }
}
