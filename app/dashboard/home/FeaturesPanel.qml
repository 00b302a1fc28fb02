import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonPage {
    title: Messages.features

    ScrollColumn {
        GridLayout {
            width: parent.width
            columns: width < Theme.metrics.textScaledValue(300) ? 1 : 2
            columnSpacing: 10
            rowSpacing: 10

            FeaturesModel { id: model }

            FeatureTile {
                iconName: "stacked_line_chart"
                text: Messages.tun
                isOn: model.isTunOn
                busy: model.isTunBusy
                onClicked: model.toggleTun(!isOn)
            }

            FeatureTile {
                iconName: "shuffle"
                text: Messages.systemProxy
                isOn: model.isSystemProxyOn
                onClicked: model.toggleSystemProxy(!isOn)
            }

            FeatureTile {
                iconName: "devices"
                text: Messages.intranetIP
                value: model.localIp || Messages.noNetwork
                onClicked: model.refreshLocalIp()
            }

            FeatureTile {
                iconName: "shield"
                text: Messages.tunnelMode
                description: Messages.tunnelModeDesc
                isOn: model.isDnsProtected
                busy: model.isDnsBusy
                onClicked: model.toggleDnsProtection(!isOn)
            }

            FeatureTile {
                iconName: "polyline"
                text: Messages.chainProxy
                value: model.isChainOn ? Messages.enabled : Messages.notEnabled
                onClicked: model.openChainProxy()
            }

            FeatureTile { iconName: "rule_folder"; text: Messages.addedRules; onClicked: model.openAddedRules() }
            FeatureTile { visible: model.hasProfile; iconName: "code"; text: Messages.script; onClicked: model.openScript() }

            FeatureTile { iconName: "terminal"; text: Messages.copyEnvVar; onClicked: model.copyProxyEnvironment() }
        }
    }
}
