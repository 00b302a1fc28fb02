// How the proxies page shows groups and nodes. Each choice takes effect at once.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: sheet

    title: Messages.settings
    data: ProxiesViewSettingsModel { id: style }

    ScrollColumn {
        implicitHeight: contentHeight
        topPadding: 0
        bottomPadding: 16
        spacing: 16

        OptionRow {
            title: Messages.style
            value: style.type
            options: [{ label: Messages.tab, iconName: "view_carousel" }, { label: Messages.list, iconName: "view_list" }]
            onChosen: value => style.type = value
        }
        OptionRow {
            title: Messages.sort
            value: style.sortType
            options: [
                { label: Messages.defaultText, iconName: "sort" },
                { label: Messages.delay, iconName: "network_ping" },
                { label: Messages.name, iconName: "sort_by_alpha" }
            ]
            onChosen: value => style.sortType = value
        }
        OptionRow {
            title: Messages.layout
            value: style.layout
            options: [{ label: Messages.loose }, { label: Messages.standard }, { label: Messages.tight }]
            onChosen: value => style.layout = value
        }
        OptionRow {
            title: Messages.size
            value: style.cardType
            options: [{ label: Messages.expand }, { label: Messages.shrink }, { label: Messages.min }]
            onChosen: value => style.cardType = value
        }
        OptionRow {
            // The list style alone shows the icons of groups.
            visible: style.type === 1
            title: Messages.iconStyle
            value: style.iconStyle
            options: [{ label: Messages.none }, { label: Messages.standard }, { label: Messages.onlyIcon }]
            onChosen: value => style.iconStyle = value
        }
    }

    /// A titled row of choices, which scrolls sideways when it is too wide.
    component OptionRow: Column {
        id: section

        required property string title
        required property int value
        required property var options

        signal chosen(int value)

        width: parent?.width ?? 0
        spacing: 0

        SectionTitle { leftPadding: 0; text: section.title }

        Flickable {
            width: section.width
            height: cards.height
            contentWidth: cards.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: cards
                spacing: 8

                Repeater {
                    model: section.options

                    SettingOptionCard {
                        required property int index
                        required property var modelData

                        label: modelData.label
                        iconName: modelData.iconName ?? ""
                        setting: section.title
                        selected: index === section.value
                        onClicked: section.chosen(index)
                    }
                }
            }
        }
    }
}
