pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.Shell

Window {
    id: window

    required property string errorText
    required property string stackTrace

    color: Theme.surface

    AppFrame {
        width: window.width
        height: window.height
        home: StartupErrorPage { errorText: window.errorText; stackTrace: window.stackTrace }
    }
}
