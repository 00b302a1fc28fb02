// The sheet that switches the chain proxy and edits its exit.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    title: Messages.chainProxy
    data: ChainProxyModel { id: chain }

    ColumnLayout {
        spacing: 0

        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            topPadding: 0
            bottomPadding: 0
            spacing: 12

            RowLayout {
                width: parent.width
                spacing: 12

                IconBadge { iconName: "link" }
                Label {
                    Layout.fillWidth: true
                    text: Messages.chainProxySubtitle(chain.siteName)
                    color: Theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                }
            }

            CommonCard {
                width: parent.width
                title: Messages.accessMethod
                padding: 12
                spacing: 4

                SwitchListItem {
                    Layout.fillWidth: true
                    title: Messages.enableChainProxy
                    subtitle: Messages.chainProxyDisabledHint(chain.siteName)
                    titleLines: 3
                    subtitleLines: 5
                    horizontalPadding: 4
                    spacing: 12
                    value: chain.isEnabled
                    enabled: !chain.isBusy
                    iconName: chain.isSwitching ? "" : "device_hub"
                    hasLeading: chain.isSwitching
                    leading: LoadingIndicator { size: 22 }
                    onSwitched: wanted => chain.toggleChainProxy(wanted)
                }

                Divider { Layout.fillWidth: true; implicitWidth: 0 }
                ChainRouteStatusRow { Layout.margins: 4; isEnabled: chain.isEnabled; siteName: chain.siteName }
            }

            CommonCard {
                width: parent.width
                title: Messages.exitProxy
                padding: 12
                spacing: 10

                SegmentedControl {
                    Layout.fillWidth: true
                    options: ["SOCKS5", "HTTP"]
                    currentIndex: chain.isHttp ? 1 : 0
                    onPicked: index => chain.isHttp = index === 1
                }

                TextField {
                    Layout.fillWidth: true
                    label: Messages.proxyServer
                    iconName: "dns"
                    text: chain.server
                    onTextChanged: chain.server = text
                }
                TextField {
                    Layout.fillWidth: true
                    label: Messages.port
                    iconName: "tag"
                    acceptsDigitsOnly: true
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: chain.port
                    onTextChanged: chain.port = text
                }
                TextField {
                    Layout.fillWidth: true
                    label: Messages.proxyUsername
                    iconName: "person"
                    text: chain.username
                    onTextChanged: chain.username = text
                }
                TextField {
                    Layout.fillWidth: true
                    label: Messages.password
                    iconName: "vpn_key"
                    isPassword: true
                    text: chain.password
                    onTextChanged: chain.password = text
                }
            }
        }

        // Outside the scrolling part, so that nobody edits a field and misses it.
        Button {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.topMargin: 12
            text: Messages.save
            iconName: "check"
            busy: chain.isSaving
            enabled: !chain.isBusy
            onClicked: chain.saveChainProxy()
        }
    }
}
