// The compact editor of an added rule. It closes with the rule, which its opener stores.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonDialog {
    id: dialog

    title: editor.isNew ? Messages.addRule : Messages.editRule
    data: RuleEditDialogModel { id: editor }

    Button {
        variant: Button.Tonal
        text: editor.typeKeyword
        // Heard as what it sets and what it is set to, as a setting's card is.
        Accessible.name: Messages.choiceOfSetting(Messages.ruleType, editor.typeKeyword)
        onClicked: editor.pickType()
    }

    TextArea {
        width: parent.width
        focus: true
        label: Messages.content
        text: editor.content
        maximumLength: 1024
        acceptsLineBreaks: false
        errorText: editor.contentError
        onEdited: editor.content = text
        onAccepted: editor.submit()
    }

    TextArea {
        id: target
        width: parent.width
        label: Messages.ruleTarget
        text: editor.target
        acceptsLineBreaks: false
        errorText: editor.targetError
        onEdited: editor.target = text
        onAccepted: editor.submit()
    }

    Flow {
        width: parent.width
        spacing: 8

        Repeater {
            model: editor.targetChoices

            CommonChip {
                id: choice

                required property string modelData

                text: modelData
                selected: editor.target === choice.modelData
                switchable: true
                switchedOn: selected
                onClicked: editor.target = choice.modelData
            }
        }
    }

    Flow {
        visible: editor.takesIpOptions
        width: parent.width
        spacing: 8

        CommonChip {
            text: Messages.sourceIp
            selected: editor.src
            switchable: true
            switchedOn: selected
            onClicked: editor.src = !editor.src
        }
        CommonChip {
            text: Messages.noResolve
            selected: editor.noResolve
            switchable: true
            switchedOn: selected
            onClicked: editor.noResolve = !editor.noResolve
        }
    }

    actions: DialogButton { variant: Button.Filled; text: Messages.confirm; onClicked: editor.submit() }
}
