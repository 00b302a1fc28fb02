// The page's title, said again at the top of its body above what it introduces. While it is in view, the page's app bar
// leaves the title out, so that it is not said twice one above the other; once it has scrolled away, the bar says it.
import QtQuick
import Veltora.Kit

Label {
    id: heading

    /// The page whose title this says, and the view that scrolls it.
    property CommonPage page
    property Flickable view

    /// Where it now stands in the page: below the app bar, or gone under it.
    function place() {
        if (page !== null)
            page.isTitleInBody = visible && heading.mapToItem(page, 0, height).y > page.barHeight
    }

    function findPlace() {
        let found = null
        let scrolling = null
        for (let item = parent; item !== null; item = item.parent) {
            if (scrolling === null && item instanceof Flickable)
                scrolling = item
            if (item instanceof CommonPage) {
                found = item as CommonPage
                break
            }
        }
        view = scrolling
        page = found
        place()
    }

    font: Theme.titleLarge
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
    // A list makes its header before it places it.
    onParentChanged: Later.call(findPlace)
    onVisibleChanged: place()
    onYChanged: place()
    Component.onCompleted: Later.call(findPlace)
    Component.onDestruction: {
        if (page !== null)
            page.isTitleInBody = false
    }

    Connections {
        target: heading.view
        function onContentYChanged() { heading.place() }
    }
}
