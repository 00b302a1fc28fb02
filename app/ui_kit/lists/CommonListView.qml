// A list that creates only the rows in view. Its rows are as wide as their parent.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit
import Veltora.L10n

ListView {
    id: list

    /// For rows that hold nothing to take the focus: the list itself is then a stop while it has more than it shows,
    /// and the keys scroll it.
    property bool scrollsByKeys: false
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
    // The rows next to the view are made as if they were in it, so that Tab and the arrows reach them, rather than in
    // Qt's buffer: Qt 6.4 makes a row of that buffer above the view, drops it again as it ends outside, and makes it
    // anew without end when the first row made stands within a spacing of the buffer's edge, which holds the window in
    // one polish, answering nothing, assistive technology included.
    cacheBuffer: 0
    displayMarginBeginning: 320
    displayMarginEnd: 320
    T.ScrollBar.vertical: CommonScrollbar {}
    Accessible.role: Accessible.List
    Accessible.name: scrollsByKeys ? ToolkitMessages.scrollableContent : ""
    onModelChanged: {
        // The view has made the first row current, and given it the focus of the list.
        if (currentItem)
            currentItem.focus = false
        currentIndex = -1
    }
    onLeftMarginChanged: contentX = -leftMargin
    // Up and Down scroll the list that has the focus itself, and otherwise walk its rows.
    Keys.onPressed: event => { event.accepted = Window.activeFocusItem === list && stop.handle(event) }
    Keys.onDownPressed: event => {
        if (!(Window.activeFocusItem === list && stop.handle(event)))
            Window.activeFocusItem.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onUpPressed: event => {
        if (!(Window.activeFocusItem === list && stop.handle(event)))
            Window.activeFocusItem.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
    }

    ScrollStop { id: stop; view: list; active: list.scrollsByKeys }
    RowOrder { view: list }
}
