// The node cards of one group on its tab. Only those in view exist.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit
import Veltora.Proxies

GridView {
    id: grid

    property alias groupName: nodes.groupName
    property int columns: 2
    property int cardType: ProxyNodeCard.Expand
    readonly property real extent: contentHeight + topMargin + bottomMargin - height

    /// Brings the row of the node in use into view.
    function locate() {
        if (extent <= 0)
            return
        scrolling.from = contentY
        scrolling.to = Math.min(nodes.selectedPosition(Theme.metrics, cardType, columns), extent) - topMargin
        scrolling.restart()
    }

    topMargin: 16
    // Room for the floating button.
    bottomMargin: 96
    leftMargin: 16
    rightMargin: 8
    cellWidth: Math.floor((width - leftMargin - rightMargin) / Math.max(1, columns))
    cellHeight: nodes.cardHeight(Theme.metrics, cardType) + 8
    model: nodes.nodes
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollBar.vertical: CommonScrollbar { implicitWidth: 8; padding: 2 }
    Accessible.role: Accessible.List
    Accessible.name: groupName
    Component.onCompleted: contentY = Math.min(nodes.savedPosition, Math.max(0, extent)) - topMargin
    Component.onDestruction: nodes.savePosition(contentY + topMargin)

    ProxyGroupNodesModel { id: nodes }

    Motion {
        id: scrolling
        target: grid
        property: "contentY"
        duration: Theme.durationLong
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
    }

    RowOrder { view: grid }

    delegate: ProxyNodeCard {
        required property string key
        required property string type

        width: grid.cellWidth - 8
        height: grid.cellHeight - 8
        spacing: 4
        groupName: grid.groupName
        nodeName: key
        nodeType: type
        cardType: grid.cardType
    }
}
