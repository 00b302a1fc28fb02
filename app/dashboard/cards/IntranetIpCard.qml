// The machine's address in the local network.
import QtQuick
import Veltora.Dashboard
import Veltora.L10n

DashboardCard {
    title: Messages.intranetIP
    iconName: "devices"

    IntranetIpModel { id: address }

    CardBottomLine { text: address.text; loading: !address.hasValue }
}
