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

            DnsSwitchRow { field: "enable"; title: Messages.status; subtitle: Messages.statusDesc }
            DnsTextRow { field: "listen"; title: Messages.listen }
            DnsSwitchRow { field: "useHosts"; title: Messages.useHosts }
            DnsSwitchRow { field: "useSystemHosts"; title: Messages.useSystemHosts }
            DnsSwitchRow { field: "ipv6"; title: "IPv6" }
            DnsSwitchRow { field: "respectRules"; title: Messages.respectRules; subtitle: Messages.respectRulesDesc }
            DnsSwitchRow { field: "preferH3"; title: "PreferH3"; subtitle: Messages.preferH3Desc }
            ListItem { title: Messages.dnsMode; subtitle: dns.values.enhancedMode ?? ""; onClicked: dns.chooseMode() }
            DnsTextRow { field: "fakeIpRange"; title: Messages.fakeipRange }
            DnsListRow { field: "fakeIpFilter"; title: Messages.fakeipFilter }
            DnsListRow { field: "defaultNameserver"; title: Messages.defaultNameserver; subtitle: Messages.defaultNameserverDesc }
            ListItem {
                title: Messages.nameserverPolicy
                subtitle: Messages.nameserverPolicyDesc
                onClicked: dns.editNameserverPolicy()
            }
            DnsListRow { field: "nameserver"; title: Messages.nameserver; subtitle: Messages.nameserverDesc }
            DnsListRow { field: "fallback"; title: Messages.fallback; subtitle: Messages.fallbackDesc }
            DnsListRow { field: "proxyServerNameserver"; title: Messages.proxyNameserver; subtitle: Messages.proxyNameserverDesc }
        }

        DividedSection {
            title: Messages.fallbackFilter

            DnsSwitchRow { field: "geoip"; title: "Geoip" }
            DnsTextRow { field: "geoipCode"; title: Messages.geoipCode }
            DnsListRow { field: "geosite"; title: "Geosite" }
            DnsListRow { field: "ipcidr"; title: Messages.ipcidr }
            DnsListRow { field: "domain"; title: Messages.domain }
        }
    }

    component DnsSwitchRow: SwitchListItem {
        required property string field

        value: dns.values[field] ?? false
        onSwitched: wanted => dns.setSwitch(field, wanted)
    }

    component DnsTextRow: ListItem {
        required property string field

        subtitle: dns.values[field] ?? ""
        onClicked: dns.editText(field)
    }

    component DnsListRow: ListItem {
        required property string field

        onClicked: dns.editList(field)
    }
}
