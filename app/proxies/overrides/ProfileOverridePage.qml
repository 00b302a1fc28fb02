// How one profile's configuration is changed before it goes to the core.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    title: Messages.override
    actions: Button { variant: Button.Tonal; text: Messages.preview; onClicked: override.preview() }
    data: [
        ProfileOverrideModel { id: override },
        RuleListModel { id: addedRules; kind: RuleListModel.Added },
        GuardedPopScope { enabled: addedRules.isSelecting; onLeaveRequested: addedRules.leave() }
    ]

    ScrollColumn {
        bottomPadding: 20
        spacing: 20

        OverrideModeSelector { width: parent.width; override: override }

        ProfileAddedRulesSection {
            visible: override.mode === 0
            width: parent.width
            rules: addedRules
            onGlobalRulesRequested: override.openGlobalRules()
        }

        OverrideScriptChooser {
            visible: override.mode === 1
            width: parent.width
            profileId: override.profileId
        }

        CustomOverrideSection { visible: override.mode === 2; width: parent.width; override: override }
    }
}
