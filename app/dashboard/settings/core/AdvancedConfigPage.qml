// A menu of the pages of the less common settings.
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonPage {
    id: page

    readonly property AdvancedConfigModel model: AdvancedConfigModel { id: advanced }

    title: Messages.advancedConfig

    ScrollColumn {
        bottomPadding: 20

        DividedSection {
            OpenListItem { iconName: "router"; title: Messages.network; subtitle: Messages.networkDesc; page: networkPage }
            ListItem {
                iconName: "wifi"
                title: Messages.onDemand
                subtitle: Messages.onDemandDesc
                trailing: Icon { name: "chevron_right"; color: Theme.outline }
                onClicked: advanced.openOnDemand()
            }
            OpenListItem { iconName: "dns"; title: "DNS"; subtitle: Messages.dnsDesc; page: dnsPage }
            ListItem {
                iconName: "rule_folder"
                title: Messages.addedRules
                subtitle: Messages.controlGlobalAddedRules
                trailing: Icon { name: "chevron_right"; color: Theme.outline }
                onClicked: advanced.openAddedRules()
            }
            ListItem {
                iconName: "code"
                title: Messages.script
                subtitle: Messages.overrideScript
                trailing: Icon { name: "chevron_right"; color: Theme.outline }
                onClicked: advanced.openScripts()
            }
        }
    }

    data: [
        Component { id: networkPage; NetworkSettingsPage {} },
        Component { id: dnsPage; DnsSettingsPage {} }
    ]
}
