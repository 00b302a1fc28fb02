// Lists every group, and closes with the name of the one that is pressed.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n

CommonPage {
    id: sheet

    required property list<string> groupNames
    required property string currentName

    title: Messages.allProxyGroups

    CommonListView {
        // The whole sheet is at most 520 high: its frame's handle of 20 and the app bar above the list included.
        implicitHeight: Math.min(520 - 20 - (parent?.y ?? 0),
                                 count * (Theme.metrics.textScaledValue(52) + spacing) + topMargin + bottomMargin)
        sidePadding: 8
        model: sheet.groupNames

        delegate: ListItem {
            required property string modelData

            title: modelData
            titleLines: 1
            selected: modelData === sheet.currentName
            iconName: selected ? "check_circle" : "device_hub"
            onClicked: Navigation.close(modelData)
            Accessible.selected: selected
        }
    }
}
