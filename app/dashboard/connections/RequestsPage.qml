// The recent requests that the core reported, newest at the top, followed as they arrive until the user scrolls.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonScaffold {
    id: page

    title: Messages.requests
    searchable: true
    floatingButton: IconButton {
        text: requests.autoScrollToEnd ? Messages.stop : ToolkitMessages.moveUp
        iconName: requests.autoScrollToEnd ? "block" : "vertical_align_top"
        selected: true
        onClicked: requests.autoScrollToEnd = !requests.autoScrollToEnd
    }


    Item {
        RequestsModel {
            id: requests
            query: page.query
            keywords: page.keywords
            shown: page.visible && page.Window.visibility !== Window.Hidden && page.Window.visibility !== Window.Minimized
            onAutoScrollToEndChanged: list.follow()
        }

        CommonListView {
            id: list

            // The newest row is the first: following keeps the top in view.
            function follow() {
                if (requests.autoScrollToEnd)
                    positionViewAtBeginning()
            }

            anchors.fill: parent
            bottomMargin: page.floatingInset
            model: requests.rows
            spacing: 0
            reuseItems: true
            onMovementStarted: requests.autoScrollToEnd = false
            T.ScrollBar.vertical: CommonScrollbar { onPressedChanged: if (pressed) requests.autoScrollToEnd = false }

            delegate: ConnectionItem {
                required property int index

                dividerAbove: index > 0
                onKeywordPicked: keyword => page.addKeyword(keyword)
                onClicked: requests.openDetails(key)
            }

            // At once, so that the rows out of view are never laid out only to be scrolled away.
            Connections {
                target: requests.rows
                function onRowsInserted() { list.follow() }
            }
        }

        EmptyStateView {
            anchors.fill: parent
            bottomInset: page.floatingInset
            visible: list.count === 0
            illustration: EmptyIllustration.Data
            text: Messages.nullTip(Messages.requests)
        }
    }
}
