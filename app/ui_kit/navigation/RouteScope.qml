// What every frame puts around its route: Escape and the mouse's back button go back, and no click falls through to
// what lies below.
import QtQuick
import Veltora.Kit

FocusScope {
    id: scope

    required property Route route

    focus: true
    Keys.onEscapePressed: event => event.accepted = scope.route.back()

    // The mouse's back button goes back as Escape does, wherever it is pressed on the route.
    InputBlocker { z: -1; onClicked: mouse => { if (mouse.button === Qt.BackButton) scope.route.back() } }
    // A second click must not reach a route that is on its way out.
    InputBlocker { z: 1; visible: !scope.route.isOpen }
}
