// The rules that a profile in the custom mode runs instead of its own.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    title: Messages.rule
    actions: RuleListActions { rules: custom }

    data: RuleListModel { id: custom; kind: RuleListModel.Custom }

    RuleList {
        id: list
        rules: custom

        EmptyStateView { parent: list; anchors.fill: list; visible: list.count === 0 && !custom.isLoading; text: Messages.ruleEmpty }
    }
}
