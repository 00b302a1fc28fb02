// The in-app log, following its newest entry, with filters by level and text and an export to a file.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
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
            onAutoScrollToEndChanged: list.follow()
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
            // A burst replaces every row; the delegates that leave take the new rows in.
            reuseItems: true
            cacheBuffer: 0
            onMovementStarted: logs.autoScrollToEnd = false
            T.ScrollBar.vertical: CommonScrollbar { onPressedChanged: if (pressed) logs.autoScrollToEnd = false }
            Component.onCompleted: Later.call(follow)

            delegate: LogItem {
                required property int index

                dividerAbove: index > 0
                onKeywordPicked: keyword => page.addKeyword(keyword)
            }

            // At once, so that the rows at the start are never laid out only to be scrolled away.
            Connections {
                target: logs.rows
                function onRowsInserted() { list.follow() }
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
