// Makes a scrolling view a stop of the keyboard's while it has more than it shows, for content that has nothing else
// to take the focus: it then shows a ring, and the view's keys scroll it by `handle`.
import QtQuick
import Veltora.Kit

Item {
    id: stop

    required property Flickable view
    /// Off for a view whose rows take the focus themselves.
    property bool active: true

    function scrollBy(distance: real) {
        scroller.scrollBy(distance)
    }

    /// Takes the key when it is one that scrolls, and tells whether it was.
    function handle(event: KeyEvent): bool {
        return scroller.handle(event)
    }

    // Over the view, not on its content, as the focus is the view's own.
    parent: view
    anchors.fill: parent
    z: 2

    // Delayed, so that it never turns off while the view is still the window's focus item, as it is for a moment while
    // the focus moves on.
    Binding {
        target: stop.view
        property: "activeFocusOnTab"
        value: stop.active && (stop.view.activeFocus || stop.view.contentHeight + stop.view.topMargin
                                                         + stop.view.bottomMargin > stop.view.height + 1)
        delayed: true
    }
    KeyScroller { id: scroller; view: stop.view }
    // On the edge where the view cuts its content off, and above its scroll bar: inside it, what scrolls past would show
    // beyond the ring, and outside it, the window's edge would cut the ring.
    FocusRing {
        visible: stop.view.Window.activeFocusItem === stop.view
        offset: 0
        innerRadius: Theme.radiusMedium
        z: 100
    }
}
