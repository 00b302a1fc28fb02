// The editor of one proxy group, the first page of its sheet; its pickers open above it in the same sheet.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    title: editor.isNew ? Messages.addProxyGroup : Messages.editProxyGroup
    implicitHeight: SheetScope.type === SheetScope.BottomSheet ? Math.round(0.65 * (Window.height || 600)) : 0
    data: ProxyGroupEditModel { id: editor }

    actions: IconButton { text: Messages.save; iconName: "check"; onClicked: editor.save() }

    ScrollColumn {
        topPadding: 0
        bottomPadding: 24
        spacing: 8

        GroupedSection {
            title: Messages.general

            FieldRow {
                title: Messages.name
                field: "name"
                hint: Messages.inputProxyGroupName
                maximumLength: 64
                onSubmitted: editor.save()
            }
            OptionsListItem {
                id: typeRow
                title: Messages.proxyType
                options: editor.typeNames
                currentIndex: editor.typeIndex
                subtitle: ""
                trailing: ValueLabel { text: typeRow.options[typeRow.currentIndex] ?? "" }
                onPicked: index => editor.setType(index)
            }
            ListItem {
                title: Messages.icon
                hasLeading: true
                leading: GroupIconView { icon: editor.icon; implicitWidth: 28; implicitHeight: 28 }
                trailing: [
                    ValueLabel {
                        text: editor.icon || Messages.optional
                        color: editor.icon ? Theme.onSurfaceVariant : Theme.outline
                        maximumLineCount: 2
                        wrapMode: Text.WrapAnywhere
                    },
                    Icon { name: "chevron_right" }
                ]
                onClicked: editor.openIcon()
            }
            FlagRow { title: Messages.hideFromList; field: "hidden" }
            FlagRow { title: Messages.disableUDP; field: "disableUDP" }
        }

        GroupedSection {
            title: Messages.proxies

            MembersRow {
                title: Messages.selectProxies
                status: editor.proxiesStatus
                count: editor.proxiesCount
                abnormalText: Messages.proxyDetectedAbnormal
                includesAllText: Messages.includeAllProxies
                onClicked: editor.openProxies()
            }
            MembersRow {
                title: Messages.selectProxyProviders
                status: editor.providersStatus
                count: editor.providersCount
                abnormalText: Messages.proxyProviderDetectedAbnormal
                includesAllText: Messages.includeAllProxyProviders
                onClicked: editor.openProviders()
            }
            FieldRow { title: Messages.proxyFilter; field: "filter"; maximumLength: 1024 }
            FieldRow { title: Messages.excludeProxyFilter; field: "excludeFilter"; maximumLength: 1024 }
            FieldRow { title: Messages.excludeType; field: "excludeType"; maximumLength: 64 }
            FieldRow { title: Messages.expectedStatus; field: "expectedStatus"; maximumLength: 128 }
        }

        GroupedSection {
            title: Messages.other

            FieldRow { title: Messages.testUrl; field: "url"; maximumLength: 2048; inputMethodHints: Qt.ImhUrlCharactersOnly }
            FieldRow { title: Messages.maxFailedTimes; field: "maxFailedTimes"; digitsOnly: true }
            FlagRow { title: Messages.testWhenUsed; field: "lazy" }
            FieldRow { title: Messages.testInterval; field: "interval"; digitsOnly: true }
        }

        GroupedSection {
            visible: !editor.isNew
            title: Messages.action

            ListItem {
                title: Messages.delete
                iconName: "delete"
                isError: true
                onClicked: editor.remove()
            }
        }
    }

    /// What a row holds, at its end.
    component ValueLabel: Label {
        Layout.maximumWidth: Math.round(page.width * 0.5)
        horizontalAlignment: Text.AlignRight
        color: Theme.onSurfaceVariant
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    /// A text of the group, typed in place.
    component FieldRow: ListItem {
        id: fieldRow

        required property string field
        property string hint: Messages.optional
        property int maximumLength: 1024
        property bool digitsOnly: false
        property int inputMethodHints: digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone

        signal submitted()

        titleLines: 1
        pressable: false
        trailing: LineInput {
            Layout.preferredWidth: Math.round(fieldRow.width * 0.5)
            horizontalAlignment: TextInput.AlignRight
            text: editor.values[fieldRow.field] ?? ""
            placeholderText: fieldRow.hint
            maximumLength: fieldRow.digitsOnly ? 10 : fieldRow.maximumLength
            inputMethodHints: fieldRow.inputMethodHints
            validator: fieldRow.digitsOnly ? digits : null
            Accessible.name: fieldRow.title
            onTextEdited: editor.setText(fieldRow.field, text)
            onAccepted: fieldRow.submitted()

            RegularExpressionValidator { id: digits; regularExpression: /[0-9]*/ }
        }
    }

    component FlagRow: SwitchListItem {
        required property string field

        value: editor.values[field] ?? false
        onSwitched: editor.toggle(field)
    }

    /// Opens a member list, and says how it stands.
    component MembersRow: ListItem {
        id: membersRow

        required property int status
        required property int count
        required property string abnormalText
        required property string includesAllText

        isError: status === ProxyGroupEditModel.Abnormal
        trailing: [
            AbnormalHintButton { visible: membersRow.status === ProxyGroupEditModel.Abnormal; message: membersRow.abnormalText },
            Icon {
                visible: membersRow.status === ProxyGroupEditModel.IncludesAll
                name: "check_circle"
                color: Theme.success
                Accessible.role: Accessible.StaticText
                Accessible.name: membersRow.includesAllText
            },
            Rectangle {
                visible: membersRow.status === ProxyGroupEditModel.Counted
                implicitWidth: Math.max(24, countLabel.implicitWidth + 12)
                implicitHeight: 24
                radius: 12
                color: Theme.secondaryContainer

                Label {
                    id: countLabel
                    anchors.centerIn: parent
                    text: membersRow.count
                    font: Theme.labelMedium
                    color: Theme.onSecondaryContainer
                }
            },
            Icon { name: "chevron_right" }
        ]
    }
}
