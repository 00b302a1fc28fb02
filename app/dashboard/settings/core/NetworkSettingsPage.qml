// The system proxy and TUN, under the title "Network".
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonPage {
    title: Messages.network

    ScrollColumn {
        bottomPadding: 20
        spacing: 16

        SystemProxyRows { title: Messages.system }
        TunRows { title: Messages.options }
    }
}
