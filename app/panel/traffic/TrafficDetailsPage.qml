// The account's traffic log: three totals, then one row per record in the panel's order.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonScaffold {
    id: page

    title: Messages.trafficDetails

    readonly property TrafficDetailsModel model: TrafficDetailsModel { id: traffic }

    PanelDataView {
        state: traffic.state
        contentView: Component { TrafficLogList { pageModel: traffic } }
    }
}
