// Shows the current message of the `MessageManager` above everything else. A click dismisses it.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltora.Kit

T.Popup {
    id: overlay

    x: Math.round((parent.width - width) / 2)
    y: Viewport.overlayTopOffset + 8
    z: 100
    width: Math.min(implicitContentWidth + leftPadding + rightPadding, parent.width - 32, 480)
    height: implicitContentHeight + topPadding + bottomPadding
    horizontalPadding: 16
    verticalPadding: 12
    visible: MessageManager.text !== ""
    closePolicy: T.Popup.NoAutoClose

    enter: Transition { Fade { from: 0; to: 1 } }
    exit: Transition { Fade { to: 0; duration: Theme.durationShort } }

    background: Rectangle {
        color: Theme.inverseSurface
        radius: Theme.radiusMedium

        Shadow { radius: Theme.radiusMedium }
        MouseArea { anchors.fill: parent; onClicked: MessageManager.dismiss() }
    }

    // Not a dialog to assistive technology: the text is a notification of its own.
    Binding { target: overlay.contentItem.parent; property: "Accessible.ignored"; value: true }

    contentItem: RowLayout {
        spacing: 12

        Label {
            id: message

            Layout.fillWidth: true
            color: Theme.inverseOnSurface
            wrapMode: Text.Wrap
            maximumLineCount: 4
            // Told of as it shows, which is when assistive technology speaks a notification.
            Accessible.role: Accessible.Notification
            Accessible.name: text

            // The last text stays while the overlay fades out.
            Binding on text {
                when: MessageManager.text !== ""
                value: MessageManager.text
                restoreMode: Binding.RestoreNone
            }
        }

        // Each message shows anew, also one that follows another at once.
        Connections {
            target: MessageManager
            function onCurrentChanged() {
                // Once the text is the new one.
                Later.call(() => {
                    if (MessageManager.text !== "") {
                        message.visible = false
                        message.visible = true
                    }
                })
            }
        }

        Button {
            visible: text !== ""
            variant: Button.Plain
            contentColor: Theme.inversePrimary
            text: MessageManager.actionText
            onClicked: MessageManager.triggerAction()
        }
    }
}
