// The root of the window's content: the theme's surface, the root navigator and the transient messages.
import QtQuick
import Veltora.Kit

FocusScope {
    id: frame

    property alias home: navigator.initialPage
    /// Kept free above the pages, for the window's buttons.
    property real topInset: 0
    readonly property alias navigator: navigator

    /// Escape was pressed, and no page, sheet or dialog had anywhere to go back to.
    signal backRequested()

    focus: true
    Keys.onEscapePressed: if (!navigator.back()) frame.backRequested()

    Rectangle { anchors.fill: parent; color: Theme.surface }
    ViewSizeReporter { anchors.fill: parent }
    FocusKeeper {}

    Navigator {
        id: navigator
        anchors { fill: parent; topMargin: frame.topInset }
        isRoot: true
        focus: true
    }

    MessageOverlay {}
}
