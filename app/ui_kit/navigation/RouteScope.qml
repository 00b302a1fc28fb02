// What every frame puts around its route: Escape goes back, and no click falls through to what lies below.
import QtQuick
import Veltora.Kit

FocusScope {
    id: scope

    required property Route route

    focus: true
    Keys.onEscapePressed: event => event.accepted = scope.route.back()

    InputBlocker { z: -1 }
    // A second click must not reach a route that is on its way out.
    InputBlocker { z: 1; visible: !scope.route.isOpen }
}
