// Lets the keys scroll a view that has the focus itself: Up and Down by a line, Page Up and Page Down by a page. Such a
// view is the stop for a page whose content has nothing else that takes the focus.
import QtQuick

QtObject {
    required property Flickable view

    function scrollBy(distance: real) {
        const first = view.originY - view.topMargin
        const last = Math.max(first, view.originY + view.contentHeight + view.bottomMargin - view.height)
        view.contentY = Math.max(first, Math.min(view.contentY + distance, last))
    }

    /// Takes the key when it is one of those, and tells whether it was.
    function handle(event: KeyEvent): bool {
        const distance = { [Qt.Key_Up]: -48, [Qt.Key_Down]: 48, [Qt.Key_PageUp]: -view.height,
                           [Qt.Key_PageDown]: view.height }[event.key]
        event.accepted = distance !== undefined
        if (event.accepted)
            scrollBy(distance)
        return event.accepted
    }
}
