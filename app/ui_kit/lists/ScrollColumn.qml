// A scrolling column of what is declared in it, for a page with a fixed set of rows. Data belongs in a `CommonListView`.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit
import Veltora.L10n

Flickable {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing
    property real sidePadding: 16
    property alias topPadding: column.topPadding
    property alias bottomPadding: column.bottomPadding
    /// In a wider view the column stands in the middle.
    property real maximumContentWidth: 760
    /// Pulling the top down, or the system's refresh key, asks for `refreshRequested`; `refreshing` shows that it runs.
    property bool refreshable: false
    property bool refreshing: false

    signal refreshRequested()

    function scrollBy(distance: real) {
        stop.scrollBy(distance)
    }

    implicitHeight: contentHeight
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollBar.vertical: CommonScrollbar {}
    Keys.onPressed: event => stop.handle(event)
    // What assistive technology hears at that stop.
    Accessible.role: Accessible.Pane
    Accessible.name: ToolkitMessages.scrollableContent

    flickableData: [
        // A text that is too long for the view may have no control to take the focus.
        ScrollStop { id: stop; view: view },
        Instantiator {
            active: view.refreshable

            PullToRefresh {
                target: view
                refreshing: view.refreshing
                onRefreshRequested: view.refreshRequested()
            }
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
