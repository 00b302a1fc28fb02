import QtQuick
import Veltora.Kit

Flow {
    padding: 12
    spacing: 12

    Repeater {
        model: 7

        EmptyIllustration {
            required property int index

            kind: index
            size: Viewport.isMobile ? 108 : 200
        }
    }

    Image { source: "qrc:/assets/icons/app.svg"; sourceSize: Qt.size(108, 108) }
    Rectangle { width: 44; height: 44; radius: 8; Image { anchors.centerIn: parent; source: "qrc:/assets/icons/tray.svg" } }
    GroupIconView { width: 44; height: 44 }
}
