// What sheets and dialogs share: they dim the window, hold the focus, and take a click outside as a back request.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit
import Veltora.L10n

T.Popup {
    id: frame

    required property Route route
    property int enterDuration
    property int exitDuration
    property int exitEasing: Easing.OutCubic
    /// From 0, off the screen, to 1.
    property real presence: 0
    property Item previousFocus
    /// What assistive technology calls the modal as a whole: the name of the dialog or page that it shows.
    property string accessibleName

    /// The window's layer of popups, which the frame shares with every other frame of that window.
    function overlay(): Item {
        return background.parent?.parent ?? null
    }

    // The navigator may lie below a title bar; the frame covers that too.
    y: height > parent.height ? parent.height - height : 0
    width: parent.width
    height: Math.max(parent.height, parent.Window.height)
    visible: route.isOpen
    modal: ModalFrames.isTop(frame)
    dim: false
    focus: true
    closePolicy: T.Popup.NoAutoClose
    onAboutToShow: {
        previousFocus = parent.Window.activeFocusItem
        ModalFrames.add(frame)
        hoverRelease.releaseBeside(contentItem.parent)
    }
    // Unless another frame above this one has the focus.
    onAboutToHide: {
        ModalFrames.remove(frame)
        if (parent.Window.activeFocusItem === parent.Window.contentItem)
            ((previousFocus ?? parent) as Item).forceActiveFocus()
    }
    onClosed: route.dispose()
    Component.onDestruction: {
        ModalFrames.remove(frame)
        FrameCover.setPlace(contentItem.parent, FrameCover.Closed)
    }

    enter: Transition { Motion { property: "presence"; to: 1; duration: frame.enterDuration } }
    exit: Transition { Motion { property: "presence"; to: 0; duration: frame.exitDuration; easing.type: frame.exitEasing } }

    background: Rectangle {
        color: Theme.scrim
        opacity: frame.presence
        Accessible.role: Accessible.Button
        Accessible.name: ToolkitMessages.dismiss
        Accessible.onPressAction: frame.route.tapBeside()
    }

    InputBlocker { onClicked: frame.route.tapBeside() }
    // What the top frame covers, the frames under it among them, is out of sight to assistive technology too.
    readonly property int coverPlace: !visible ? FrameCover.Closed : modal ? FrameCover.OnTop : FrameCover.Under
    onCoverPlaceChanged: FrameCover.setPlace(contentItem.parent, coverPlace)
    // The popup's own item is what assistive technology reads as the modal.
    Binding { target: frame.contentItem.parent; property: "Accessible.name"; value: frame.accessibleName }
    HoverRelease { id: hoverRelease }
}
