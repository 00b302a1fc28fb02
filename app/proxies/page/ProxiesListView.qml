// The list layout of the proxies page: every group a header over its rows of node cards, the header of the group in
// view pinned at the top. Only the rows in view exist.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

Item {
    id: view

    property real animatedPosition: 0
    /// Room that the empty view keeps free at the foot.
    property real bottomInset: 0

    /// The scroll position in the model's terms, taken from a row that exists: the view only estimates the others.
    function currentPosition(): real {
        let index = rows.indexAt(1, rows.contentY)
        if (index < 0)
            index = rows.contentY < rows.originY + rows.topMargin ? 0 : rows.count - 1
        const item = rows.itemAtIndex(index)
        return item ? rows.contentY - item.y + list.itemStart(index) + rows.topMargin : rows.contentY + rows.topMargin
    }

    function jumpTo(position: real) {
        const index = list.itemAt(position - rows.topMargin)
        rows.positionViewAtIndex(index, ListView.Beginning)
        const item = rows.itemAtIndex(index)
        if (item)
            rows.contentY = position + item.y - list.itemStart(index) - rows.topMargin
    }

    function scrollTo(position: real) {
        scrolling.stop()
        scrolling.from = currentPosition()
        scrolling.to = position
        scrolling.start()
    }

    onAnimatedPositionChanged: if (scrolling.running) jumpTo(animatedPosition)

    ProxiesListModel {
        id: list
        metrics: Theme.metrics
        onJumpRequested: position => view.jumpTo(position)
        onScrollRequested: position => view.scrollTo(position)
        onLayoutChanged: afterLayout.restart()
    }

    // The rows that a change makes are placed once this turn of the event loop is over. The first layout goes back
    // to where the list was left, also by a list of the other layout.
    Timer {
        id: afterLayout

        property bool isRestored: false

        interval: 0
        onTriggered: {
            if (!isRestored) {
                isRestored = true
                const saved = list.savedPosition(rows.height)
                if (saved > 0)
                    view.jumpTo(saved)
            }
            list.updateStickyHeader(view.currentPosition())
        }
    }
    Component.onDestruction: if (afterLayout.isRestored) list.savePosition()

    Motion {
        id: scrolling
        target: view
        property: "animatedPosition"
        duration: Theme.durationLong
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
    }

    ListView {
        id: rows
        anchors.fill: parent
        visible: !list.isEmpty
        topMargin: 16
        bottomMargin: 16
        model: list.items
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: CommonScrollbar { implicitWidth: 8; padding: 2 }
        Accessible.role: Accessible.List
        onContentYChanged: list.updateStickyHeader(view.currentPosition())
        Component.onCompleted: afterLayout.restart()

        RowOrder { view: rows }

        delegate: Item {
            id: item

            required property int kind
            required property string groupName
            required property list<string> nodes
            required property list<string> types
            required property real extent
            required property bool unfolded

            width: rows.width
            height: extent

            // Only a header makes a header, and only a row its cards.
            Repeater {
                model: item.kind === ProxiesListModel.Header ? 1 : 0

                ProxyGroupHeader {
                    x: 16
                    width: item.width - 32
                    height: item.height
                    groupName: item.groupName
                    unfolded: item.unfolded
                    // Under its pinned copy, which is drawn in its place and heard in its place.
                    heard: !(pinned.visible && pinned.groupName === item.groupName
                             && item.y - rows.contentY < pinned.parent.height)
                    onFoldToggled: list.toggleFold(item.groupName, view.currentPosition(), rows.height)
                    onLocateRequested: list.locate(item.groupName, rows.height)
                    onTestRequested: list.testGroup(item.groupName)
                }
            }

            Row {
                id: cells

                readonly property real cardWidth: (item.width - 32 - (list.columns - 1) * spacing) / list.columns

                x: 16
                spacing: 8

                Repeater {
                    model: item.kind === ProxiesListModel.Row ? item.nodes : []

                    ProxyNodeCard {
                        required property int index
                        required property string modelData

                        width: cells.cardWidth
                        height: item.height
                        spacing: 4
                        groupName: item.groupName
                        nodeName: modelData
                        nodeType: item.types[index] ?? ""
                        cardType: list.cardType
                    }
                }
            }
        }
    }

    // The header of the group in view, which the next one pushes up as it arrives: out of the list, and so out of
    // sight, never over what lies above it. It is the pointer's: the keyboard walks the headers in the rows, and this
    // would cover the one at the top.
    Item {
        width: view.width - 8
        height: 16 + list.headerHeight + 8
        clip: true

        Rectangle {
            id: pinned

            readonly property string groupName: list.pinnedGroup

            objectName: "pinnedHeader"
            visible: list.pinnedGroup !== "" && !(rows.activeFocus && (rows.Window.activeFocusItem?.visualFocus ?? false))
            y: -list.pinnedOffset
            width: parent.width
            height: parent.height
            color: Theme.surface

            ProxyGroupHeader {
                x: 16
                y: 16
                width: view.width - 32
                height: list.headerHeight
                groupName: list.pinnedGroup
                unfolded: list.isPinnedUnfolded
                takesFocus: false
                onFoldToggled: list.toggleFold(list.pinnedGroup, view.currentPosition(), rows.height)
                onLocateRequested: list.locate(list.pinnedGroup, rows.height)
                onTestRequested: list.testGroup(list.pinnedGroup)
            }
        }
    }

    EmptyStateView {
        anchors.fill: parent
        bottomInset: view.bottomInset
        visible: list.isEmpty
        illustration: EmptyIllustration.Proxy
        text: Messages.nullTip(Messages.proxies)
    }
}
