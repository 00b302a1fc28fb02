// What the program and the core hold in memory together; a tap asks the core to collect its garbage.
import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

DashboardCard {
    id: card

    title: Messages.memoryInfo
    iconName: "memory"
    pressable: true
    onClicked: memory.forceCoreGc()

    MemoryInfoModel {
        id: memory
        shown: card.visible && card.Window.visibility !== Window.Hidden && card.Window.visibility !== Window.Minimized
    }

    Item { Layout.fillHeight: true }
    RowLayout {
        spacing: 8

        MemoryText { text: memory.value }
        MemoryText { text: memory.unit }
    }

    component MemoryText: Label {
        font.pixelSize: Theme.bodyMedium.pixelSize + 1
        font.family: Theme.bodyMedium.family
        color: Theme.softColor(Theme.onSurface)
    }
}
