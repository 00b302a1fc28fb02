// The main window.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.Panel
import Veltora.Shell

Window {
    id: window

    property bool isPreRelease: false

    title: "veltora"
    color: Theme.surface

    WindowModel { id: model }

    // On macOS, Qt's "Ctrl" is the Command key.
    Shortcut { sequence: "Ctrl+W"; onActivated: model.requestClose(false) }

    AppFrame {
        width: window.width
        height: window.height
        topInset: Viewport.titleBarInset
        // A file, so that the sign-in page does not wait for the home frame and its pages to be compiled.
        home: AccountGate { home: "Shell/window/SignedInHome.qml" }
    }

    TitleStrip { window: window; width: window.width; height: Viewport.titleBarInset; visible: height > 0 }

    Rectangle {
        visible: window.isPreRelease
        x: window.width - 22 - width / 2
        y: 22 - height / 2
        width: 100
        height: 16
        rotation: 45
        color: Theme.error

        Label { anchors.centerIn: parent; text: "PRE"; font: Theme.labelSmall; color: Theme.onError }
    }
}
