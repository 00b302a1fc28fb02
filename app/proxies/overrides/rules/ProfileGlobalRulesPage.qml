// The global rules, each with a switch that turns it off for this profile alone.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    title: Messages.editGlobalRules
    data: GlobalRuleSwitchesModel { id: switches }

    CommonListView {
        id: list
        model: switches.rules
        spacing: 2

        delegate: SwitchListItem {
            id: row

            required property int index
            required property string key
            required property string line
            required property bool isEnabled

            title: line
            titleLines: 4
            // The rule as a configuration writes it.
            titleFont: Qt.font({ family: Theme.monospace.family, pixelSize: Theme.bodyMedium.pixelSize })
            value: isEnabled
            rowIndex: index
            rowCount: list.count
            onSwitched: wanted => switches.setEnabled(row.key, wanted)
        }

        EmptyStateView {
            parent: list
            anchors.fill: list
            visible: list.count === 0
            illustration: EmptyIllustration.Rule
            text: Messages.nullTip(Messages.rule)
        }
    }
}
