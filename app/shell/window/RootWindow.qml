// The main window.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.Panel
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
                // Files, so that a page is compiled only when it is first shown: the sign-in page comes sooner.
                pageComponents: ({
                    dashboard: "Dashboard/home/DashboardPage.qml",
                    plans: "Panel/plans/PlansNavigationPage.qml",
                    proxies: "Proxies/page/ProxiesPage.qml",
                    account: "Panel/account/AccountTabPage.qml",
                    tools: toolsPage,
                    profiles: "Proxies/profiles/ProfilesPage.qml",
                    requests: "Dashboard/connections/RequestsPage.qml",
                    connections: "Dashboard/connections/ConnectionsPage.qml",
                    resources: "Dashboard/resources/ResourcesPage.qml",
                    logs: "Dashboard/logs/LogsPage.qml"
                })

                Component { id: toolsPage; ToolsPage { pageComponents: homeFrame.pageComponents } }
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
