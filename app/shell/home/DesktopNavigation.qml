// The navigation rail of the wide layouts. The settings have a button of their own at its foot.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Shell

Rectangle {
    id: rail

    required property HomeModel model

    implicitWidth: Math.max(80, Math.round(Theme.metrics.textScaledValue(80)))
    color: Theme.surfaceContainerLow
    Accessible.role: Accessible.PageTabList
    Accessible.name: Messages.pages

    Behavior on color { ColorAnimation { duration: Theme.durationMedium } }

    Column {
        // Below the window's buttons.
        y: 32
        spacing: 6

        Repeater {
            model: Array.from(rail.model.pages).filter(page => page !== "tools")

            Destination {
                required property string modelData
                model: rail.model
                page: modelData
                width: rail.width
                isSelected: page === rail.model.currentPage
            }
        }
    }

    Divider { visible: settings.visible; anchors { bottom: settings.top; bottomMargin: 12 } }

    IconButton {
        id: settings
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        visible: Array.from(rail.model.pages).includes("tools")
        text: Messages.settings
        iconName: "settings"
        selected: rail.model.currentPage === "tools"
        onClicked: rail.model.setCurrentPageLabel("tools")
        // One of the rail's pages, as each `Destination` is.
        accessibleRole: Accessible.PageTab
        Accessible.selected: selected
    }

    Rectangle { x: rail.width - 1; width: 1; height: rail.height; color: Theme.hairline }
}
