// The tab layout of the proxies page: a strip of group tabs over a page of node cards for each.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

Item {
    id: view

    /// Room that the empty view keeps free at the foot.
    property real bottomInset: 0

    /// Scrolls the tab on show to the node that its group uses.
    function locate() {
        (pages.currentItem as ProxyGroupNodesPage)?.locate()
    }

    function show(index: int, animated: bool) {
        pages.highlightMoveDuration = animated ? Theme.durationLong : 0
        pages.currentIndex = index
        revealChip()
    }

    // The chip on show stands in the middle of the strip, or as near as the strip's ends allow.
    function revealChip() {
        if (tabs.currentIndex >= 0 && chips.width > 0)
            chips.positionViewAtIndex(tabs.currentIndex, ListView.Center)
    }

    ProxiesTabModel {
        id: tabs
        onCurrentIndexChanged: animated => view.show(tabs.currentIndex, animated)
        onTabsChanged: afterLayout.restart()
    }

    // The pages that a change of the tabs makes are placed once this turn of the event loop is over.
    Timer { id: afterLayout; interval: 0; onTriggered: view.show(tabs.currentIndex, false) }

    Item {
        id: strip

        readonly property bool overflows: chips.contentWidth > width - 32

        visible: tabs.currentIndex >= 0
        width: view.width
        height: 52

        ListView {
            id: chips
            anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
            leftMargin: 16
            rightMargin: strip.overflows ? 32 + expand.width : 16
            model: tabs.tabs
            orientation: ListView.Horizontal
            spacing: 4
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Accessible.role: Accessible.PageTabList
            Accessible.name: Messages.proxyGroup
            // A strip that is laid out only after the tab was chosen finds its chip then.
            onWidthChanged: view.revealChip()

            RowOrder { view: chips }

            delegate: GroupChip {
                required property int index
                required property string key

                anchors.verticalCenter: parent?.verticalCenter
                text: key
                selected: index === tabs.currentIndex
                onClicked: tabs.showTab(index)
            }
        }

        // The tabs scroll beneath it.
        Rectangle {
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            visible: strip.overflows
            width: expand.width + 24
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.alpha(Theme.surface, 0) }
                GradientStop { position: 0.35; color: Theme.surface }
            }

            IconButton {
                id: expand
                anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                text: Messages.proxyGroup
                iconName: Viewport.isMobile ? "expand_more" : "chevron_right"
                onClicked: tabs.pickGroup()
            }
        }
    }

    ListView {
        id: pages
        anchors { fill: parent; topMargin: strip.height }
        visible: tabs.currentIndex >= 0
        model: tabs.tabs
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveVelocity: -1
        boundsBehavior: Flickable.StopAtBounds
        // Only the tab on show and its neighbours exist.
        cacheBuffer: 0
        clip: true
        onCurrentIndexChanged: if (moving) tabs.showTab(currentIndex)
        onMovementEnded: tabs.showTab(currentIndex)

        delegate: ProxyGroupNodesPage {
            required property string key

            width: pages.width
            height: pages.height
            groupName: key
            columns: tabs.columns
            cardType: tabs.cardType
        }
    }

    EmptyStateView {
        anchors.fill: parent
        bottomInset: view.bottomInset
        visible: tabs.currentIndex < 0
        illustration: EmptyIllustration.Proxy
        text: Messages.nullTip(Messages.proxies)
    }
}
