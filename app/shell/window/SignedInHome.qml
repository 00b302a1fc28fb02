// What a signed-in user sees: the home frame with every top-level page.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Dashboard
import Veltora.Shell

HomeFrame {
    id: homeFrame

    focus: true
    // Files, so that a page is compiled only when it is first shown.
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
