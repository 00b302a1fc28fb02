// The custom mode: the profile's own groups and rules, and an offer to copy those of its file.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

Column {
    id: section

    required property ProfileOverrideModel override

    spacing: 8

    SectionTitle { text: Messages.custom; leftPadding: 4 }

    OverrideEntryRow {
        title: Messages.proxyGroup
        count: section.override.groupCount
        onClicked: section.override.openProxyGroups()
    }
    OverrideEntryRow {
        title: Messages.rule
        count: section.override.ruleCount
        onClicked: section.override.openCustomRules()
    }

    CommonCard {
        visible: section.override.offersQuickFill
        width: parent.width
        type: CommonCard.Filled

        RowLayout {
            width: parent.width
            spacing: 12

            Label {
                Layout.fillWidth: true
                text: Messages.configDataDetected
                wrapMode: Text.Wrap
            }
            Button { variant: Button.Tonal; text: Messages.quickFill; onClicked: section.override.quickFill() }
        }
    }
}
