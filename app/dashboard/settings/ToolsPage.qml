// The settings tab: the pages that the navigation has no room for, then every settings page.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonPage {
    id: page

    /// The top-level pages by the name of their label, of which "More" opens those it lists.
    property var pageComponents: ({})
    readonly property ToolsModel model: ToolsModel { id: tools }

    title: Messages.settings

    ScrollColumn {
        bottomPadding: 20
        spacing: 16

        DividedSection {
            visible: tools.moreItems.length > 0
            title: Messages.more

            Repeater {
                model: tools.moreItems

                ListItem {
                    required property var modelData

                    iconName: modelData.icon
                    title: modelData.title
                    subtitle: modelData.subtitle
                    trailing: Icon { name: "chevron_right"; color: Theme.outline }
                    onClicked: {
                        const view = page.pageComponents[modelData.page]
                        if (typeof view === "string")
                            Navigation.pushFile(view)
                        else if (view)
                            Navigation.pushPage(view)
                    }
                }
            }
        }

        DividedSection {
            title: Messages.settings

            ListItem { iconName: "language"; title: Messages.language; subtitle: tools.language; onClicked: tools.chooseLanguage() }
            OpenListItem { iconName: "style"; title: Messages.theme; subtitle: Messages.themeDesc; page: "Dashboard/settings/theme/ThemeSettingsPage.qml" }
            OpenRow {
                iconName: "keyboard"
                title: Messages.hotkeyManagement
                subtitle: Messages.hotkeyManagementDesc
                onClicked: tools.openHotkeys()
            }
            OpenListItem { iconName: "edit"; title: Messages.basicConfig; subtitle: Messages.basicConfigDesc; page: "Dashboard/settings/core/BasicConfigPage.qml" }
            OpenListItem {
                iconName: "build"
                title: Messages.advancedConfig
                subtitle: Messages.advancedConfigDesc
                page: "Dashboard/settings/core/AdvancedConfigPage.qml"
            }
            OpenRow {
                iconName: "settings"
                title: Messages.application
                subtitle: Messages.applicationDesc
                onClicked: tools.openApplicationSettings()
            }
        }

        DividedSection {
            title: Messages.other

            OpenRow {
                visible: tools.isDeveloperMode
                iconName: "developer_board"
                title: Messages.developerMode
                onClicked: tools.openDeveloperMode()
            }
            OpenRow { iconName: "info"; title: Messages.about; onClicked: tools.openAbout() }
        }
    }

    component OpenRow: ListItem {
        trailing: Icon { name: "chevron_right"; color: Theme.outline }
    }
}
