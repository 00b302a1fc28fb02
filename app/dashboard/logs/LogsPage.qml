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

        ScrollToEndView {
            id: list

            anchors.fill: parent
            bottomMargin: page.floatingInset
            model: logs.rows
            spacing: 0
            // A burst replaces every row; the delegates that leave take the new rows in.
            reuseItems: true
            cacheBuffer: 0
            following: logs.autoScrollToEnd
            onCancelled: logs.autoScrollToEnd = false

            delegate: LogItem {
                required property int index

                dividerAbove: index > 0
                onKeywordPicked: keyword => page.addKeyword(keyword)
                // A row waiting to be used again still holds the entry that left, which nobody must find.
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
            }
        }

        EmptyStateView {
            anchors.fill: parent
            bottomInset: page.floatingInset
            visible: list.count === 0
            illustration: EmptyIllustration.Log
            text: Messages.nullTip(Messages.logs)
        }
    }
}
