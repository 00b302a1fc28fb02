// Brightness, the accent colour, pure black and the text scale.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonPage {
    id: page

    readonly property ThemeSettingsModel model: ThemeSettingsModel { id: theme }

    title: Messages.theme

    ScrollColumn {
        topPadding: 8
        bottomPadding: 32
        spacing: 16

        SettingsInfoSection {
            id: mode
            iconName: "brightness_6"
            title: Messages.themeMode

            Row {
                spacing: 16

                Repeater {
                    model: [
                        { value: "system", text: Messages.auto, icon: "brightness_auto" },
                        { value: "light", text: Messages.light, icon: "light_mode" },
                        { value: "dark", text: Messages.dark, icon: "dark_mode" }
                    ]

                    CommonCard {
                        id: card

                        required property var modelData

                        width: (mode.width - 32) / 3
                        height: 56
                        padding: 8
                        pressable: true
                        selected: theme.themeMode === modelData.value
                        isChoice: true
                        Accessible.name: modelData.text
                        onClicked: theme.setThemeMode(modelData.value)

                        RowLayout {
                            // A nested layout fills by default, which would pull the icon away from its name.
                            Layout.fillWidth: false
                            Layout.alignment: Qt.AlignCenter
                            Layout.maximumWidth: card.width - 2 * card.padding
                            spacing: 8

                            // Where the name would be cut, the icon gives way.
                            Icon {
                                visible: modeName.implicitWidth + 32 <= card.width - 2 * card.padding
                                name: card.modelData.icon
                                color: card.contentColor
                            }
                            Label {
                                id: modeName
                                Layout.maximumWidth: card.width - 2 * card.padding
                                text: card.modelData.text
                                color: card.contentColor
                                elide: Text.ElideRight
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }

        ThemeColorPicker { width: parent.width }

        // The rows reach past the column, so that their icons and switches line up with the sections above.
        SwitchListItem {
            x: -16
            width: parent.width + 32
            iconName: "contrast"
            title: Messages.pureBlackMode
            value: theme.pureBlack
            onSwitched: wanted => theme.setPureBlack(wanted)
        }

        Column {
            width: parent.width

            SwitchListItem {
                x: -16
                width: parent.width + 32
                iconName: "text_fields"
                title: Messages.textScale
                value: theme.isTextScaled
                onSwitched: wanted => theme.setTextScaled(wanted)
            }

            RowLayout {
                width: parent.width
                spacing: 16

                PointerGate {
                    Layout.fillWidth: true
                    implicitHeight: scale.implicitHeight
                    open: theme.isTextScaled

                    Slider {
                        id: scale
                        width: parent.width
                        from: 0.8
                        to: 1.4
                        value: theme.textScale
                        // Off, it is greyed by its colours rather than dimmed, and reads disabled.
                        enabled: theme.isTextScaled
                        opacity: 1
                        fillColor: theme.isTextScaled ? Theme.primary : theme.greyed(Theme.primary)
                        trackColor: theme.isTextScaled ? Theme.surfaceContainerHighest : theme.greyed(Theme.surfaceContainerHighest)
                        Accessible.name: Messages.textScale + " " + theme.textScalePercent
                        onMoved: theme.setTextScale(value)
                    }
                }

                Label { text: theme.textScalePercent; font: Theme.labelLarge; Layout.minimumWidth: 44; horizontalAlignment: Text.AlignRight }
            }
        }
    }
}
