// The root of the window's content: the theme's surface, the root navigator and the transient messages.
import QtQuick
import Veltora.Kit

FocusScope {
    id: frame

    property alias home: navigator.initialPage
    /// Kept free above the pages, for the window's buttons.
    property real topInset: 0
    readonly property alias navigator: navigator

    focus: true
    Keys.onEscapePressed: navigator.back()
    Keys.onBackPressed: navigator.back()

    Rectangle { anchors.fill: parent; color: Theme.surface }
    ViewSizeReporter { anchors.fill: parent }
    FocusKeeper {}

    Navigator {
        id: navigator
        anchors { fill: parent; topMargin: frame.topInset }
        isRoot: true
        focus: true
    }

    // Made with the first message: it costs a tenth of the start-up, and most runs show none.
    Loader {
        id: messages

        anchors.fill: parent
        active: MessageManager.text !== ""
        source: active ? "messages/MessageOverlay.qml" : ""

        // Then it stays, to fade out.
        Connections {
            target: MessageManager
            function onCurrentChanged() { messages.active = true }
        }
    }
}
