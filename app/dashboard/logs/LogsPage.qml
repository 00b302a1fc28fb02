// The in-app log, following its newest entry, with filters by level and text and an export to a file.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonScaffold {
    id: page

    title: Messages.logs
    searchable: true
    actions: IconButton { text: Messages.exportLogs; iconName: "save_as"; onClicked: logs.exportLogs() }
    floatingButton: IconButton {
        text: logs.autoScrollToEnd ? Messages.stop : ToolkitMessages.moveDown
        iconName: logs.autoScrollToEnd ? "block" : "vertical_align_bottom"
        selected: true
        onClicked: logs.autoScrollToEnd = !logs.autoScrollToEnd
    }


    Item {
        LogsModel {
            id: logs
            query: page.query
            keywords: page.keywords
            shown: page.visible && page.Window.visibility !== Window.Hidden && page.Window.visibility !== Window.Minimized
        }

        CommonListView {
            id: list

            function follow() {
                if (logs.autoScrollToEnd)
                    positionViewAtEnd()
            }

            anchors.fill: parent
            model: logs.rows
            spacing: 0
            onMovementStarted: logs.autoScrollToEnd = false
            onCountChanged: Later.call(follow)
            Component.onCompleted: Later.call(follow)

            delegate: LogItem {
                required property int index

                dividerAbove: index > 0
                onKeywordPicked: keyword => page.addKeyword(keyword)
            }

            // A list at its capacity gains rows without its count changing.
            Connections {
                target: logs.rows
                function onRowsInserted() { Later.call(list.follow) }
            }
        }

        EmptyStateView {
            anchors.fill: parent
            visible: list.count === 0
            illustration: EmptyIllustration.Log
            text: Messages.nullTip(Messages.logs)
        }
    }
}
