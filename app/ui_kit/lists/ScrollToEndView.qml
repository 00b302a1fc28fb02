// A list that follows its end as rows arrive, until the user scrolls.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

CommonListView {
    id: list

    property bool following: true

    /// The user has scrolled; the owner usually switches `following` off.
    signal cancelled()

    /// The end with the margin below the last row, which the view's own way to the end leaves out.
    function positionAtEnd() {
        positionViewAtEnd()
        contentY = Math.max(contentY, originY + contentHeight + bottomMargin - height)
    }

    function follow() {
        if (!following)
            return
        // The height of rows that do not exist yet is only a guess, so the end is found by going there.
        const from = contentY
        glide.stop()
        positionAtEnd()
        if (visible && contentY > from) {
            glide.from = Math.max(from, contentY - height)
            glide.to = contentY
            glide.start()
        }
    }

    function cancel() {
        glide.cancelling = true
        glide.stop()
        glide.cancelling = false
        if (following)
            cancelled()
    }

    onFollowingChanged: if (following) positionAtEnd()
    onMovementStarted: cancel()
    Component.onCompleted: Later.call(follow)
    T.ScrollBar.vertical: CommonScrollbar { onPressedChanged: if (pressed) list.cancel() }

    // A list at its capacity gains rows without its count changing.
    Connections {
        target: list.model as KeyedListModel
        function onRowsInserted() { Later.call(list.follow) }
    }

    Motion {
        id: glide
        target: list
        property: "contentY"
        property bool cancelling

        easing { type: Easing.BezierSpline; bezierCurve: [0, 0, 0.58, 1, 1, 1] }
        // The rows passed on the way have their real heights now, which moves the end.
        onFinished: if (list.following && !cancelling) list.positionAtEnd()
    }
}
