// The home view of a signed-in user: the top-level pages, with a rail beside them or a bar below.
import QtQuick
import Veltora.Kit
import Veltora.Shell

FocusScope {
    id: frame

    /// The component of each page, by the name of its label.
    required property var pageComponents

    Keys.onEscapePressed: event => event.accepted = shell.back()
    Keys.onBackPressed: if (!shell.back()) window.requestClose(true)

    HomeModel { id: home; knownPages: Object.keys(frame.pageComponents) }
    WindowModel { id: window }

    DesktopNavigation {
        id: rail
        model: home
        visible: !Viewport.isMobile
        width: Viewport.isMobile ? 0 : implicitWidth
        height: frame.height
        onWidthChanged: home.setSideWidth(width)
        Component.onCompleted: home.setSideWidth(width)
    }

    HomeShell {
        id: shell
        model: home
        pageComponents: frame.pageComponents
        x: rail.width
        width: frame.width - x
        height: frame.height - bar.height
        focus: true
    }

    BottomNavigation {
        id: bar
        model: home
        visible: Viewport.isMobile
        y: shell.height
        width: frame.width
        height: Viewport.isMobile ? 80 : 0
    }
}
