// The one button that connects and disconnects, with the time of the connection.
import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

Item {
    id: button

    required property QuickConnectModel model
    readonly property alias text: control.text

    implicitWidth: control.implicitWidth
    implicitHeight: control.implicitHeight

    // A disabled button sees no hover, so its hint listens here.
    HoverHandler { id: hover }

    Tooltip { target: control; text: control.enabled ? control.text : Messages.noAvailableNodes; shown: hover.hovered }

    Pressable {
        id: control
        anchors.fill: parent

        readonly property bool isOn: button.model.shownConnected
        readonly property color contentColor: isOn ? Theme.onPrimary : enabled ? Theme.onPrimaryContainer : Theme.onSurface

        enabled: button.model.connectEnabled
        text: button.model.showSpinner ? (isOn ? Messages.connecting : Messages.disconnecting)
                                       : (isOn ? Messages.disconnect : Messages.quickConnect)
        padding: 14
        onClicked: button.model.toggleQuickConnect()

        background: Rectangle {
            radius: 18
            color: control.isOn ? Theme.primary : control.enabled ? Theme.primaryContainer : Theme.outlineVariant

            Behavior on color { ColorAnimation { duration: 260 } }

            StateLayer { control: control; tint: control.contentColor; radius: 18 }
        }

        contentItem: RowLayout {
            spacing: 12

            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 13
                color: Qt.alpha(control.contentColor, 0.12)
                border.color: Qt.alpha(control.contentColor, 0.18)

                LoadingIndicator { anchors.centerIn: parent; visible: button.model.showSpinner; size: 22; color: control.contentColor }

                Icon {
                    anchors.centerIn: parent
                    visible: !button.model.showSpinner
                    name: control.isOn ? "power_settings_new" : "bolt"
                    color: control.contentColor
                }
            }

            ColumnLayout {
                spacing: 1

                Label {
                    Layout.fillWidth: true
                    text: control.text
                    font: Theme.titleMedium
                    color: control.contentColor
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }

                Label {
                    Layout.fillWidth: true
                    text: control.isOn ? Messages.secureTunnelRunning : Messages.manualConnectHint
                    font: Theme.bodySmall
                    color: Qt.alpha(control.contentColor, 0.88)
                    wrapMode: Text.Wrap
                }
            }

            Label {
                id: runningTime
                visible: control.isOn && !button.model.showSpinner
                padding: 6
                leftPadding: 10
                rightPadding: 10
                text: button.model.runningTimeText
                font: Theme.labelMedium
                color: control.contentColor

                Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Qt.alpha(control.contentColor, 0.12) }
            }

            Icon { visible: !runningTime.visible; name: "arrow_forward"; color: control.contentColor }
        }
    }
}
