// A tonal round button of the dialog's header, with its text below it where there is room.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Pressable {
    id: control

    property string iconName
    property bool busy: false
    property bool showsLabel: false

    horizontalPadding: showsLabel ? 4 : 0
    opacity: enabled || busy ? 1 : Theme.disabledOpacity

    contentItem: ColumnLayout {
        spacing: 4

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 40
            implicitHeight: 40
            radius: height / 2
            color: Theme.surfaceContainerHigh

            Icon { anchors.centerIn: parent; visible: !control.busy; name: control.iconName; size: 20; color: Theme.onSurface }
            LoadingIndicator { anchors.centerIn: parent; visible: control.busy; size: 18 }
            StateLayer { control: control; radius: height / 2 }
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            visible: control.showsLabel
            text: control.text
            font: Theme.labelSmall
            color: Theme.onSurfaceVariant
            Accessible.ignored: true
        }
    }

    // To the keyboard it tells only what no label below the icon says.
    Tooltip {
        target: control
        text: control.text
        shown: (control.hovered || (control.visualFocus && !control.showsLabel)) && !control.down
    }
}
