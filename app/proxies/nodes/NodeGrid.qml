// The tiles of a group's members. Only those in view exist.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit
import Veltora.Proxies

GridView {
    id: grid

    property string groupName
    property bool isCompact: false
    /// Follows every tile, to its right and below it.
    readonly property real gap: 8
    /// Around the tiles, inside the clipped view, for the focus ring that a tile draws outside its edge.
    readonly property real ringRoom: 3
    readonly property int columns: width - gap >= (isCompact ? Theme.metrics.textScaledValue(300) : 560) ? 2 : 1

    function focusTile(index: int) {
        if (index >= 0 && index < count) {
            positionViewAtIndex(index, GridView.Contain)
            itemAtIndex(index).forceActiveFocus(Qt.TabFocusReason)
        }
    }

    cellWidth: Math.floor((width - leftMargin) / columns)
    cellHeight: Math.round(Theme.metrics.textScaledValue(54)) + gap
    // The focus is that of the tiles themselves; a current tile would take it from them.
    currentIndex: -1
    keyNavigationEnabled: false
    leftMargin: ringRoom
    topMargin: ringRoom
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollBar.vertical: CommonScrollbar { implicitWidth: grid.gap; padding: 2 }
    Accessible.role: Accessible.List
    onLeftMarginChanged: contentX = -leftMargin

    RowOrder { view: grid }

    delegate: NodeTile {
        required property int index
        required property string key

        width: grid.cellWidth - grid.gap
        height: grid.cellHeight - grid.gap
        groupName: grid.groupName
        nodeName: key
        isCompact: grid.isCompact
        Keys.onLeftPressed: grid.focusTile(index - 1)
        Keys.onRightPressed: grid.focusTile(index + 1)
        Keys.onUpPressed: grid.focusTile(index - grid.columns)
        Keys.onDownPressed: grid.focusTile(index + grid.columns)
    }
}
