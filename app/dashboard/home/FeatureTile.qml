// A tile of the features panel: a switch when it is given `isOn`, and otherwise a link with an optional value.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Pressable {
    id: tile

    property string iconName
    property string description
    property string value
    property var isOn
    property bool busy: false
    readonly property bool isSwitch: isOn !== undefined

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    padding: 12
    switchable: isSwitch
    switchedOn: isOn === true
    Accessible.description: description || value

    background: Rectangle {
        implicitHeight: 92
        radius: Theme.radiusLarge
        color: Theme.card
        border.color: Theme.hairline

        StateLayer { control: tile; radius: Theme.radiusLarge }
    }

    contentItem: ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 7

            Icon { name: tile.iconName; size: 19; color: Theme.primary }
            Label { Layout.fillWidth: true; text: tile.text; font: Theme.labelLarge; wrapMode: Text.Wrap; Accessible.ignored: true }
        }

        RowLayout {
            Layout.alignment: Qt.AlignBottom
            Layout.minimumHeight: 26

            Label {
                Layout.fillWidth: true
                text: tile.value
                color: Theme.onSurfaceVariant
                horizontalAlignment: Text.AlignRight
            }

            Icon { visible: !tile.isSwitch && tile.value === ""; name: "chevron_right" }
            LoadingIndicator { visible: tile.busy; size: 22 }

            Toggle {
                visible: tile.isSwitch && !tile.busy
                value: tile.isOn === true
                focusPolicy: Qt.NoFocus
                onClicked: tile.press()
                Accessible.ignored: true
            }
        }
    }

    Tooltip { target: tile; text: tile.description; shown: tile.hovered && tile.description !== "" }
}
