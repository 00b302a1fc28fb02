// The editor of one custom rule: the first page of its sheet, whose pickers open as pages of the same sheet.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    title: editor.isNew ? Messages.addRule : Messages.editRule
    actions: IconButton { text: Messages.save; iconName: "check"; onClicked: editor.save() }
    data: RuleEditorModel { id: editor }
    // As a bottom sheet it leaves the most of the view to the list behind it.
    implicitHeight: Math.min(form.parent ? form.parent.y + form.contentHeight : 0, 0.6 * Viewport.size.height)

    ScrollColumn {
        id: form
        bottomPadding: 20
        spacing: 16

        GroupedSection {
            title: Messages.basicInfo

            ListItem {
                title: Messages.proxyType
                trailing: [
                    Label { text: editor.typeName; color: Theme.onSurfaceVariant },
                    Icon { name: "chevron_right"; color: Theme.outline }
                ]
                onClicked: editor.pickType()
            }
            ListItem {
                visible: editor.secondField === RuleEditorModel.RuleSetField
                title: Messages.ruleSet
                subtitle: editor.ruleSet || Messages.selectRuleSet
                subtitleLines: 2
                trailing: Icon { name: "chevron_right"; color: Theme.outline }
                onClicked: editor.pickRuleSet()
            }
            ListItem {
                visible: editor.secondField === RuleEditorModel.ContentField
                title: Messages.content
                pressable: false
                trailing: TextField {
                    Layout.preferredWidth: Math.min(220, page.width * 0.5)
                    placeholder: Messages.inputRuleContent
                    accessibleName: Messages.content
                    text: editor.content
                    maximumLength: 1024
                    horizontalAlignment: TextInput.AlignRight
                    onEdited: editor.setContent(text)
                }
            }
            ListItem {
                title: editor.isSubRule ? Messages.subRule : Messages.splitStrategy
                subtitle: editor.target || (editor.isSubRule ? Messages.selectSubRule : Messages.selectSplitStrategy)
                subtitleLines: 1
                isError: editor.isTargetInvalid && editor.target !== ""
                trailing: [
                    IconButton {
                        visible: editor.isTargetInvalid && editor.target !== ""
                        text: Messages.tip
                        iconName: "info"
                        contentColor: Theme.error
                        onClicked: editor.explainTarget()
                    },
                    Icon { name: "chevron_right"; color: Theme.outline }
                ]
                onClicked: editor.pickTarget()
            }
        }

        GroupedSection {
            visible: editor.takesIpOptions
            title: Messages.additionalParameters

            SwitchListItem {
                title: Messages.noResolveHostname
                value: editor.noResolve
                onSwitched: wanted => editor.setNoResolve(wanted)
            }
            SwitchListItem { title: Messages.matchSourceIp; value: editor.src; onSwitched: wanted => editor.setSrc(wanted) }
        }

        GroupedSection {
            visible: !editor.isNew
            title: Messages.action

            ListItem { title: Messages.delete; isError: true; onClicked: editor.deleteRule() }
        }
    }
}
