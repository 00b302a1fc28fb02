// Every group of the tabs, for a jump to one. It closes with the name of the one that is pressed.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: sheet

    required property ProxiesTabModel tabs

    title: Messages.proxyGroup

    ScrollColumn {
        implicitHeight: contentHeight
        topPadding: 16
        bottomPadding: 16

        // The cards in rows as a flow makes them, each row in the middle.
        Item {
            id: cards

            readonly property int gap: 8

            function layOut() {
                const items = []
                for (let index = 0; index < repeater.count; ++index) {
                    if (repeater.itemAt(index))
                        items.push(repeater.itemAt(index))
                }
                let top = 0
                let first = 0
                while (first < items.length) {
                    let last = first
                    let rowWidth = Math.min(items[first].implicitWidth, width)
                    while (last + 1 < items.length && rowWidth + gap + items[last + 1].implicitWidth <= width)
                        rowWidth += gap + items[++last].implicitWidth
                    let left = Math.max(0, (width - rowWidth) / 2)
                    let rowHeight = 0
                    for (let index = first; index <= last; ++index) {
                        const item = items[index]
                        item.width = Math.min(item.implicitWidth, width)
                        item.x = Math.round(left)
                        item.y = top
                        left += item.width + gap
                        rowHeight = Math.max(rowHeight, item.implicitHeight)
                    }
                    top += rowHeight + gap
                    first = last + 1
                }
                implicitHeight = Math.max(0, top - gap)
            }

            width: parent.width
            onWidthChanged: Later.call(layOut)

            Repeater {
                id: repeater
                model: sheet.tabs.groupNames
                onItemAdded: Later.call(cards.layOut)
                onItemRemoved: Later.call(cards.layOut)

                SettingOptionCard {
                    required property string modelData

                    label: modelData
                    selected: modelData === sheet.tabs.currentGroupName
                    onClicked: Navigation.close(modelData)
                    onImplicitWidthChanged: Later.call(cards.layOut)
                }
            }
        }
    }
}
