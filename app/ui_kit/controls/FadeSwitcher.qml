// Shows one component, and cross-fades when it is given another. A `Loader` cannot do even the first: in Qt 6.4 it
// refuses the components of a file with `pragma ComponentBehavior: Bound`. Like a loader it is a focus scope, so that
// one made while the keyboard is elsewhere, as in a row that opens, takes no focus but what its owner gives it.
import QtQuick
import Veltora.Kit

FocusScope {
    id: switcher

    property Component content
    readonly property Item item: current.item
    property Slot current: first

    implicitWidth: item?.implicitWidth ?? 0
    implicitHeight: item?.implicitHeight ?? 0

    function showContent() {
        const next = !current.item ? current : current === first ? second : first
        next.item?.destroy()
        next.item = content?.createObject(next) ?? null
        const previous = current
        current = next
        // The keys go on to what is shown, not to what fades out.
        if (previous !== next && previous.activeFocus)
            next.forceActiveFocus()
    }

    Component.onCompleted: {
        showContent()
        contentChanged.connect(showContent)
    }

    Slot { id: first; isShown: switcher.current === first; shown: switcher.current }
    Slot { id: second; isShown: switcher.current === second; shown: switcher.current }

    component Slot: FocusScope {
        id: slot

        property bool isShown
        /// The slot that is shown, this or the other.
        property Item shown
        property Item item

        anchors.fill: parent
        z: isShown ? 1 : 0
        focus: isShown
        opacity: isShown ? 1 : 0
        onOpacityChanged: {
            if (opacity === 0 && !isShown) {
                // What it made meanwhile may have taken the focus, which would go nowhere with it.
                if (activeFocus)
                    shown.forceActiveFocus()
                item?.destroy()
            }
        }

        Binding { target: slot.item; property: "width"; value: slot.width }
        Binding { target: slot.item; property: "height"; value: slot.height }

        Behavior on opacity {
            NumberAnimation { duration: Theme.durationLong; easing.type: slot.isShown ? Easing.OutQuad : Easing.InQuad }
        }
    }
}
