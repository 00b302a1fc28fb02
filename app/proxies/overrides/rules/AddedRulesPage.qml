// The rules that every profile gets in front of its own, unless it has switched one off.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    title: Messages.addedRules
    actions: RuleListActions { rules: globalRules }

    data: [
        RuleListModel { id: globalRules; kind: RuleListModel.Global },
        GuardedPopScope { onLeaveRequested: globalRules.leave() }
    ]

    RuleList {
        id: list
        rules: globalRules

        EmptyStateView {
            parent: list
            anchors.fill: list
            visible: list.count === 0 && !globalRules.isLoading
            illustration: EmptyIllustration.Rule
            text: Messages.nullTip(Messages.rule)
        }
    }
}
