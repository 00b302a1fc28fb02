// The connections that the core holds open, with a search, keyword chips, and a way to close each or all of them.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonScaffold {
    id: page

    title: Messages.connections
    searchable: true
    actions: IconButton {
        text: ToolkitMessages.close + " " + Messages.connections
        iconName: "delete_sweep"
        onClicked: connections.closeAll()
    }


    Item {
        ConnectionsModel {
            id: connections
            query: page.query
            keywords: page.keywords
            shown: page.visible && page.Window.visibility !== Window.Hidden && page.Window.visibility !== Window.Minimized
        }

        CommonListView {
            id: list
            anchors.fill: parent
            model: connections.rows
            spacing: 0

            delegate: ConnectionItem {
                required property int index

                dividerAbove: index > 0
                closable: true
                onKeywordPicked: keyword => page.addKeyword(keyword)
                onClicked: connections.openDetails(key)
                onCloseRequested: connections.close(key)
            }
        }

        EmptyStateView {
            anchors.fill: parent
            visible: list.count === 0
            illustration: EmptyIllustration.Connection
            text: Messages.nullTip(Messages.connections)
        }
    }
}
