// The pages that watch the core, by name, for scenes that cannot import their module themselves.
import QtQuick
import Veltora.Dashboard

Loader {
    property string page

    sourceComponent: ({ requests: requests, connections: connections, logs: logs, resources: resources, switchCard: switchCard })[page] ?? null

    Component { id: requests; RequestsPage {} }
    Component { id: connections; ConnectionsPage {} }
    Component { id: logs; LogsPage {} }
    Component { id: resources; ResourcesPage {} }
    Component {
        id: switchCard

        Item { SettingSwitchCard { x: 16; y: 16; width: 160; height: 160; setting: SettingSwitchModel.SystemProxy } }
    }
}
