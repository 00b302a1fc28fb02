// A menu of the `ActionItem`s declared in it, shown at the item that it is declared in. It costs nothing until opened.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

Item {
    id: menu

    default property list<ActionItem> items
    /// What assistive technology calls it: by default the name of the button that it is declared in.
    property string title: (parent as T.AbstractButton)?.text ?? ""
    readonly property bool isOpen: opener.active

    /// Below the anchor, at its end.
    function open() {
        openAt(width, height + 4)
        opener.opensLeftwards = true
    }

    /// As if it were dismissed.
    function close() {
        (opener.objectAt(0) as MenuPanel)?.close()
    }

    function openAt(x: real, y: real) {
        opener.position = Qt.point(x, y)
        opener.opensLeftwards = false
        opener.previousFocus = Window.activeFocusItem
        opener.active = true
    }

    anchors.fill: parent

    data: Instantiator {
        id: opener

        property point position
        property bool opensLeftwards
        property Item previousFocus

        function dispose() {
            active = false
        }

        active: false

        delegate: MenuPanel {
            parent: menu
            x: opener.position.x - (opener.opensLeftwards ? width : 0)
            y: opener.position.y
            topItems: Array.from(menu.items)
            title: menu.title
            onFinished: chosen => {
                opener.previousFocus?.forceActiveFocus()
                // The panel outlives this call, whose action may in turn end the life of the menu.
                Later.call(opener.dispose)
                chosen?.triggered()
            }
        }
    }
}
