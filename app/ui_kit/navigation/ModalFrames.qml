// The sheets and dialogs on the screen, in the order they came. Qt 6.4 lets every modal popup that a wheel misses take
// it, also one under the popup that the wheel turns over, so of each window's frames only the top one is modal.
pragma Singleton
import QtQuick
import QtQuick.Templates as T

QtObject {
    property var shown: []

    function add(frame: T.Popup) {
        shown = shown.filter(other => other !== frame).concat([frame])
    }

    function remove(frame: T.Popup) {
        shown = shown.filter(other => other !== frame)
    }

    /// Whether no frame of the same window came after this one: a frame binds its `modal` to it.
    function isTop(frame: T.Popup): bool {
        const index = shown.indexOf(frame)
        return index < 0 || !shown.slice(index + 1).some(above => above.overlay() === frame.overlay())
    }
}
