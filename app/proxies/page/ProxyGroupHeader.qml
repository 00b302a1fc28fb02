// The header of a group in the list layout: a press folds or unfolds its nodes.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonCard {
    id: header

    property alias groupName: group.groupName
    property bool unfolded: false
    /// Off for a copy of a header that the keyboard reaches elsewhere.
    property bool takesFocus: true

    signal foldToggled()
    signal locateRequested()
    signal testRequested()

    type: CommonCard.Filled
    radius: Theme.metrics.textScaledValue(18)
    padding: 0
    pressable: true
    focusPolicy: takesFocus ? Qt.StrongFocus : Qt.NoFocus
    Accessible.name: groupName
    onClicked: foldToggled()

    ProxyGroupHeaderModel { id: group }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: 12
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        spacing: 0

        Rectangle {
            readonly property real inset: Theme.metrics.textScaledValue(6)

            Layout.rightMargin: 16
            visible: group.iconStyle === 1
            implicitWidth: implicitHeight
            implicitHeight: texts.implicitHeight
            radius: 12
            color: Theme.surfaceContainerHighest

            GroupIconView { anchors { fill: parent; margins: parent.inset } icon: group.icon }
        }
        GroupIconView {
            Layout.rightMargin: 16
            visible: group.iconStyle === 2
            implicitWidth: implicitHeight
            implicitHeight: texts.implicitHeight - Theme.metrics.textScaledValue(8)
            icon: group.icon
        }

        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            spacing: 4

            TooltipText { Layout.fillWidth: true; text: header.groupName; font: Theme.titleMedium; Accessible.ignored: true }
            TooltipText {
                Layout.fillWidth: true
                text: group.typeName + (group.selectedText !== "" ? " · " + group.selectedText : "")
                font: Theme.labelMedium
                color: Qt.alpha(Theme.onSurface, 204 / 255)
                Accessible.ignored: !header.heard
            }
        }

        IconButton {
            Layout.leftMargin: 8
            visible: header.unfolded
            text: Messages.selected + " " + header.groupName
            iconName: "adjust"
            iconSize: 19
            focusPolicy: header.focusPolicy
            Accessible.ignored: !header.heard
            onClicked: header.locateRequested()
        }
        IconButton {
            Layout.leftMargin: 2
            visible: header.unfolded
            text: Messages.delayTest + " " + header.groupName
            iconName: "network_ping"
            iconSize: 20
            focusPolicy: header.focusPolicy
            Accessible.ignored: !header.heard
            onClicked: header.testRequested()
        }
        Pressable {
            id: fold
            Layout.leftMargin: 6
            text: (header.unfolded ? ToolkitMessages.collapse : ToolkitMessages.expand) + " " + header.groupName
            focusPolicy: header.focusPolicy
            Accessible.ignored: !header.heard
            expandable: true
            showsMore: header.unfolded
            onClicked: header.foldToggled()

            background: Rectangle {
                implicitWidth: 36
                implicitHeight: 36
                radius: height / 2
                color: Theme.secondaryContainer

                StateLayer { control: fold; tint: Theme.onSecondaryContainer; radius: height / 2 }
            }
            contentItem: Icon {
                name: "expand_more"
                size: 24
                color: Theme.onSecondaryContainer
                rotation: header.unfolded ? 180 : 0

                Behavior on rotation { Motion {} }
            }
        }
    }
}
