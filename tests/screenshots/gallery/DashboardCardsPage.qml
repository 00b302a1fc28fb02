// Every dashboard card, in a grid of square units as a home page might place them: each card as high as its units.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Dashboard
import Veltora.Kit

ScrollColumn {
    id: page

    readonly property int columns: Math.max(2, Math.floor((width - 32 + 14) / (Theme.metrics.columnsWidth(1) + 14)))
    readonly property real unit: Math.floor((Math.min(width - 32, 760) + 14) / columns) - 14

    function span(count: int): real {
        return unit * count + 14 * (count - 1)
    }

    Flow {
        width: parent.width
        spacing: 14

        NetworkSpeedCard { width: page.span(2); height: page.span(2) }
        TrafficUsageCard { width: page.span(2); height: page.span(2) }
        OutboundModeCard { width: page.span(1); height: page.span(2) }
        OutboundModeV2Card { width: page.span(2); height: page.span(1) }
        SettingSwitchCard { setting: SettingSwitchModel.Tun; width: page.span(1); height: page.span(1) }
        SettingSwitchCard { setting: SettingSwitchModel.SystemProxy; width: page.span(1); height: page.span(1) }
        SettingSwitchCard { setting: SettingSwitchModel.Vpn; width: page.span(1); height: page.span(1) }
        NetworkDetectionCard { width: page.span(2); height: page.span(1) }
        IntranetIpCard { width: page.span(1); height: page.span(1) }
        MemoryInfoCard { width: page.span(1); height: page.span(1) }
    }
}
