// The main window.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.Panel
import Veltora.Proxies
import Veltora.Shell

Window {
    id: window

    property bool isPreRelease: false

    title: "veltora"
    color: Theme.surface

    WindowModel { id: model }

    // On macOS, Qt's "Ctrl" is the Command key.
    Shortcut { sequence: "Ctrl+W"; onActivated: model.requestClose(false) }

    AppFrame {
        width: window.width
        height: window.height
        topInset: Viewport.titleBarInset
        home: AccountGate {
            home: HomeFrame {
                id: homeFrame
                focus: true
                pageComponents: ({
                    dashboard: dashboardPage,
                    plans: plansPage,
                    account: accountPage,
                    tools: toolsPage,
                    profiles: profilesPage,
                    requests: requestsPage,
                    connections: connectionsPage,
                    resources: resourcesPage,
                    logs: logsPage
                })

                Component { id: dashboardPage; DashboardPage {} }
                Component { id: plansPage; PlansNavigationPage {} }
                Component { id: accountPage; AccountTabPage {} }
                Component { id: profilesPage; ProfilesPage {} }
                Component { id: toolsPage; ToolsPage { pageComponents: homeFrame.pageComponents } }
                Component { id: requestsPage; RequestsPage {} }
                Component { id: connectionsPage; ConnectionsPage {} }
                Component { id: resourcesPage; ResourcesPage {} }
                Component { id: logsPage; LogsPage {} }
            }
        }
    }

    TitleStrip { window: window; width: window.width; height: Viewport.titleBarInset; visible: height > 0 }

    Rectangle {
        visible: window.isPreRelease
        x: window.width - 22 - width / 2
        y: 22 - height / 2
        width: 100
        height: 16
        rotation: 45
        color: Theme.error

        Label { anchors.centerIn: parent; text: "PRE"; font: Theme.labelSmall; color: Theme.onError }
    }
}
