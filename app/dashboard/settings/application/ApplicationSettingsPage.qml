// How the application behaves: closing, launching, animation, connections, statistics and updates.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Dashboard

CommonPage {
    id: page

    readonly property ApplicationSettingsModel model: ApplicationSettingsModel { id: settings }
    readonly property var rows: [
        { field: "minimizeOnExit", title: Messages.minimizeOnExit, subtitle: Messages.minimizeOnExitDesc },
        { field: "autoLaunch", title: Messages.autoLaunch, subtitle: Messages.autoLaunchDesc },
        { field: "silentLaunch", title: Messages.silentLaunch, subtitle: Messages.silentLaunchDesc },
        { field: "autoRun", title: Messages.autoRun, subtitle: Messages.autoRunDesc },
        { field: "isAnimateToPage", title: Messages.tabAnimation, subtitle: Messages.tabAnimationDesc },
        { field: "closeConnections", title: Messages.autoCloseConnections, subtitle: Messages.autoCloseConnectionsDesc },
        { field: "onlyStatisticsProxy", title: Messages.onlyStatisticsProxy, subtitle: Messages.onlyStatisticsProxyDesc },
        { field: "autoCheckUpdate", title: Messages.autoCheckUpdate, subtitle: Messages.autoCheckUpdateDesc }
    ]

    title: Messages.application

    ScrollColumn {
        bottomPadding: 20

        DividedSection {
            Repeater {
                model: page.rows

                SwitchListItem {
                    required property var modelData

                    title: modelData.title
                    subtitle: modelData.subtitle
                    value: settings.values[modelData.field] ?? false
                    onSwitched: wanted => settings.change(modelData.field, wanted)
                }
            }
        }
    }
}
