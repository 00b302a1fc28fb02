// The navigation rail of the wide layouts. The settings have a button of their own at its foot.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Shell

Rectangle {
    id: rail

    required property HomeModel model
    readonly property bool hasSelected: Array.from(model.pages).includes(model.currentPage)

    /// As page tabs, the rail is one stop of Tab, its chosen entry, and the arrows take the one above or below.
    function step(by: int) {
        const entries = [...Array.from({ length: destinations.count }, (_, index) => destinations.itemAt(index)), settings]
            .filter(entry => entry.visible)
        const at = entries.findIndex(entry => entry.activeFocus)
        if (at < 0)
            return
        const next = entries[(at + by + entries.length) % entries.length] as Pressable
        next.forceActiveFocus(Qt.TabFocusReason)
        next.press()
    }

    implicitWidth: Math.max(80, Math.round(Theme.metrics.textScaledValue(80)))
    color: Theme.surfaceContainerLow
    Accessible.role: Accessible.PageTabList
    Accessible.name: Messages.pages

    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)

    Behavior on color { ColorAnimation { duration: Theme.durationMedium } }

    Column {
        // Below the window's buttons.
        y: 32
        spacing: 6

        Repeater {
            id: destinations
            model: Array.from(rail.model.pages).filter(page => page !== "tools")

            Destination {
                required property int index
                required property string modelData
                model: rail.model
                page: modelData
                width: rail.width
                isSelected: page === rail.model.currentPage
                // Qt keeps an entry that has the focus a stop, as another page may be chosen meanwhile.
                activeFocusOnTab: isSelected || activeFocus || (index === 0 && !rail.hasSelected)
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
        activeFocusOnTab: selected || activeFocus
        onClicked: rail.model.setCurrentPageLabel("tools")
        // One of the rail's pages, as each `Destination` is.
        accessibleRole: Accessible.PageTab
        Accessible.selected: selected
    }

    Rectangle { x: rail.width - 1; width: 1; height: rail.height; color: Theme.hairline }
}
