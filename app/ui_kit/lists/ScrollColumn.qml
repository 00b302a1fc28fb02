// A scrolling column of what is declared in it, for a page with a fixed set of rows. Data belongs in a `CommonListView`.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

Flickable {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing
    property real sidePadding: 16
    property alias topPadding: column.topPadding
    property alias bottomPadding: column.bottomPadding
    /// In a wider view the column stands in the middle.
    property real maximumContentWidth: 760
    /// Pulling the top down past a threshold, or F5, asks for `refreshRequested`; `refreshing` shows that it runs.
    property bool refreshable: false
    property bool refreshing: false
    readonly property real pullThreshold: 72

    signal refreshRequested()

    function scrollBy(distance: real) {
        contentY = Math.max(0, Math.min(contentY + distance, contentHeight - height))
    }

    implicitHeight: contentHeight
    contentHeight: column.height
    boundsBehavior: refreshable ? Flickable.DragOverBounds : Flickable.StopAtBounds
    onDragEnded: if (refreshable && !refreshing && contentY < -pullThreshold) refreshRequested()
    clip: true
    // A text that is too long for the view may have no control to take the focus.
    activeFocusOnTab: activeFocus || contentHeight > height + 1
    T.ScrollBar.vertical: CommonScrollbar {}
    Keys.onPressed: event => {
        if (event.key === Qt.Key_F5 && refreshable) {
            event.accepted = true
            if (!refreshing)
                refreshRequested()
            return
        }
        const distance = { [Qt.Key_Up]: -48, [Qt.Key_Down]: 48, [Qt.Key_PageUp]: -height, [Qt.Key_PageDown]: height }[event.key]
        event.accepted = distance !== undefined
        if (event.accepted)
            scrollBy(distance)
    }

    flickableData: [
        LoadingIndicator {
            readonly property real pulled: Math.min(1, -view.contentY / view.pullThreshold)

            x: Math.round((view.width - width) / 2)
            // Above the content while it is pulled, then at the top of the view while the refresh runs.
            y: view.refreshing ? view.contentY + 8 : -height - 8
            z: 1
            visible: view.refreshable && (view.refreshing || pulled > 0)
            opacity: view.refreshing ? 1 : pulled
            size: 28
        },
        Column {
            id: column
            x: Math.round((view.width - width) / 2)
            width: Math.min(view.width - 2 * view.sidePadding, view.maximumContentWidth)
            topPadding: 8
            bottomPadding: 16
            spacing: 20
        }
    ]
}
