// The program's own DNS section, and whether it replaces the profile's.
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonPage {
    id: page

    readonly property DnsSettingsModel model: DnsSettingsModel { id: dns }

    title: "DNS"
    actions: IconButton { text: Messages.reset; iconName: "replay"; onClicked: dns.reset() }

    ScrollColumn {
        bottomPadding: 20
        spacing: 16

        DividedSection {
            SwitchListItem {
                title: Messages.overrideDns
                subtitle: Messages.overrideDnsDesc
                value: dns.overrideDns
                onSwitched: wanted => dns.setOverrideDns(wanted)
            }
        }

        DividedSection {
            title: Messages.options

            DnsSwitchRow { settings: dns; field: "enable"; title: Messages.status; subtitle: Messages.statusDesc }
            DnsTextRow { settings: dns; field: "listen"; title: Messages.listen }
            DnsSwitchRow { settings: dns; field: "useHosts"; title: Messages.useHosts }
            DnsSwitchRow { settings: dns; field: "useSystemHosts"; title: Messages.useSystemHosts }
            DnsSwitchRow { settings: dns; field: "ipv6"; title: "IPv6" }
            DnsSwitchRow { settings: dns; field: "respectRules"; title: Messages.respectRules; subtitle: Messages.respectRulesDesc }
            DnsSwitchRow { settings: dns; field: "preferH3"; title: "PreferH3"; subtitle: Messages.preferH3Desc }
            ListItem { title: Messages.dnsMode; subtitle: dns.enhancedMode; onClicked: dns.chooseMode() }
            DnsTextRow { settings: dns; field: "fakeIpRange"; title: Messages.fakeipRange }
            DnsListRow { settings: dns; field: "fakeIpFilter"; title: Messages.fakeipFilter }
            DnsListRow { settings: dns; field: "defaultNameserver"; title: Messages.defaultNameserver; subtitle: Messages.defaultNameserverDesc }
            ListItem {
                title: Messages.nameserverPolicy
                subtitle: Messages.nameserverPolicyDesc
                onClicked: dns.editNameserverPolicy()
            }
            DnsListRow { settings: dns; field: "nameserver"; title: Messages.nameserver; subtitle: Messages.nameserverDesc }
            DnsListRow { settings: dns; field: "fallback"; title: Messages.fallback; subtitle: Messages.fallbackDesc }
            DnsListRow { settings: dns; field: "proxyServerNameserver"; title: Messages.proxyNameserver; subtitle: Messages.proxyNameserverDesc }
        }

        DividedSection {
            title: Messages.fallbackFilter

            DnsSwitchRow { settings: dns; field: "geoip"; title: "Geoip" }
            DnsTextRow { settings: dns; field: "geoipCode"; title: Messages.geoipCode }
            DnsListRow { settings: dns; field: "geosite"; title: "Geosite" }
            DnsListRow { settings: dns; field: "ipcidr"; title: Messages.ipcidr }
            DnsListRow { settings: dns; field: "domain"; title: Messages.domain }
        }
    }

    component DnsSwitchRow: SwitchListItem {
        required property DnsSettingsModel settings
        required property string field

        value: settings.values[field] ?? false
        onSwitched: wanted => settings.setSwitch(field, wanted)
    }

    component DnsTextRow: ListItem {
        required property DnsSettingsModel settings
        required property string field

        subtitle: settings.values[field] ?? ""
        onClicked: settings.editText(field)
    }

    component DnsListRow: ListItem {
        required property DnsSettingsModel settings
        required property string field

        onClicked: settings.editList(field)
    }
}
