// The standard mode: the profile's own added rules, and the way to the global ones that it may switch off.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

Column {
    id: section

    required property RuleListModel rules

    signal globalRulesRequested()

    spacing: 8

    InfoHeader {
        width: parent.width
        title: Messages.addedRules

        RuleListActions { rules: section.rules }
    }

    RuleList {
        id: list
        width: parent.width
        // The page scrolls; the list shows all of its rows.
        height: contentHeight
        topMargin: 0
        bottomMargin: 0
        sidePadding: 0
        interactive: false
        rules: section.rules
    }

    OverrideEntryRow {
        title: Messages.controlGlobalAddedRules
        onClicked: section.globalRulesRequested()
    }
}
