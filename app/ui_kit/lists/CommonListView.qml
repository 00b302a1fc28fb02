// A list that creates only the rows in view. Its rows are as wide as their parent.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

ListView {
    property real sidePadding: 16
    property real maximumContentWidth: 760
    readonly property real rowWidth: Math.min(width - 2 * sidePadding, maximumContentWidth)

    contentWidth: rowWidth
    leftMargin: Math.round((width - rowWidth) / 2)
    topMargin: 8
    bottomMargin: 16
    spacing: 2
    // The focus is that of the rows themselves; a current row would take it from them.
    currentIndex: -1
    keyNavigationEnabled: false
    highlightFollowsCurrentItem: false
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollBar.vertical: CommonScrollbar {}
    Accessible.role: Accessible.List
    onModelChanged: currentIndex = -1
    onLeftMarginChanged: contentX = -leftMargin
    Keys.onDownPressed: Window.activeFocusItem.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onUpPressed: Window.activeFocusItem.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
}
