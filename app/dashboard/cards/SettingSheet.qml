// The sheet of a switch card: its setting and those that go with it.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonPage {
    id: sheet

    required property SettingSwitchModel model
    readonly property int setting: model.setting

    ScrollColumn {
        GroupedSection {
            SwitchListItem {
                title: sheet.title
                subtitle: sheet.setting === SettingSwitchModel.Tun ? Messages.tunDesc : ""
                value: sheet.model.checked
                onSwitched: wanted => sheet.model.checked = wanted
            }
            SwitchListItem {
                visible: sheet.setting === SettingSwitchModel.Tun
                title: Messages.autoSetSystemDns
                value: sheet.model.autoSetSystemDns
                onSwitched: wanted => sheet.model.autoSetSystemDns = wanted
            }
            OptionsListItem {
                visible: sheet.setting === SettingSwitchModel.Tun
                title: Messages.stackMode
                options: sheet.model.stacks
                currentIndex: sheet.model.stack
                onPicked: index => sheet.model.stack = index
            }
            OpenListItem {
                visible: sheet.setting === SettingSwitchModel.SystemProxy
                title: Messages.bypassDomain
                page: Component { ListInputPage { title: Messages.bypassDomain; initialEntries: Array.from(sheet.model.bypassDomain) } }
                onReturned: result => { if (result !== undefined) sheet.model.bypassDomain = result }
            }
            SwitchListItem {
                visible: sheet.setting === SettingSwitchModel.Vpn
                title: Messages.systemProxy
                subtitle: Messages.systemProxyDesc
                value: sheet.model.vpnSystemProxy
                onSwitched: wanted => sheet.model.vpnSystemProxy = wanted
            }
        }
    }
}
