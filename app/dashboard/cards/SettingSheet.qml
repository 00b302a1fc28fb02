// The sheet of a switch card: the same rows as on the network page, so both stay in step.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Dashboard
import Veltora.Kit

CommonPage {
    id: sheet

    required property SettingSwitchModel model

    ScrollColumn {
        TunRows { visible: sheet.model.setting === SettingSwitchModel.Tun }
        SystemProxyRows { visible: sheet.model.setting === SettingSwitchModel.SystemProxy }
        VpnRows { visible: sheet.model.setting === SettingSwitchModel.Vpn }
    }
}
