// The rows of a settings page, and everything that can open over one.
import QtQuick
import Veltora.Kit
import Veltora.L10n

CommonScaffold {
    id: page

    function open(what) {
        switch (what) {
        case "confirm": return Navigation.showAppDialog(confirmation)
        case "input": return testUrl.press()
        case "options": return language.press()
        case "sheet": return Navigation.showSheet(sheet)
        case "menu": return menu.open()
        case "search":
            isSearching = true
            keywords = ["tcp", "example.com"]
        }
    }

    title: Messages.settings
    searchable: true

    actions: IconButton {
        text: ToolkitMessages.more
        iconName: "more_vert"

        CommonPopupMenu {
            id: menu

            ActionItem { text: Messages.edit; iconName: "edit" }
            ActionItem { text: Messages.preview; iconName: "visibility"; enabled: false }
            ActionItem { text: ToolkitMessages.more; iconName: "tune"; ActionItem {} }
            ActionItem { text: Messages.delete; iconName: "delete"; danger: true }
        }
    }

    data: [
        Component { id: confirmation; ConfirmDialog { text: Messages.confirmClearAllData } },
        Component {
            id: sheet

            CommonPage {
                title: Messages.network

                ScrollColumn {
                    GroupedSection {
                        SwitchListItem { title: Messages.systemProxy; value: true }
                        SwitchListItem { title: Messages.tun; subtitle: Messages.tunDesc }
                    }
                }
            }
        }
    ]

    ScrollColumn {
        GroupedSection {
            title: Messages.general

            OptionsListItem {
                id: language
                iconName: "language"
                title: Messages.language
                options: ["English", "日本語", "Русский", "简体中文"]
                currentIndex: 0
            }
            SwitchListItem { iconName: "devices"; title: Messages.allowLan; subtitle: Messages.allowLanDesc; value: true }
            InputListItem { id: testUrl; iconName: "link"; title: Messages.testUrl; value: "http://1.1.1.1"; resetValue: "x" }
            OpenListItem { iconName: "dns"; title: "DNS"; page: sheet }
        }

        DividedSection {
            title: Messages.other

            ListItem { iconName: "info"; title: Messages.about; trailing: Label { text: "4.0.0"; color: Theme.onSurfaceVariant } }
            ListItem { iconName: "delete_forever"; title: Messages.clearData; isError: true }
        }

        GroupedListItem { title: Messages.rule; subtitle: "DOMAIN-SUFFIX, example.com"; selectable: true; selected: true }
    }
}
