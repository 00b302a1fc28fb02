// A button with a text and, optionally, an icon.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Pressable {
    id: control

    enum Variant { Filled, Tonal, Outlined, Plain }

    property int variant: Button.Filled
    property string iconName
    property bool danger: false
    /// Shows that its action is running, in place of the icon.
    property bool busy: false
    /// Shows the icon alone, for where the text does not fit; the text stays its name.
    property bool iconOnly: false
    property color contentColor: {
        if (!enabled)
            return Theme.onSurface
        switch (variant) {
        case Button.Filled: return danger ? Theme.onError : Theme.onPrimary
        case Button.Tonal: return danger ? Theme.onErrorContainer : Theme.onPrimaryContainer
        default: return danger ? Theme.error : Theme.primary
        }
    }
    property real radius: height / 2

    horizontalPadding: variant === Button.Plain ? 12 : 20
    verticalPadding: 8

    background: Rectangle {
        implicitHeight: 40
        radius: control.radius
        border { width: control.variant === Button.Outlined ? 1 : 0; color: Theme.outlineVariant }
        color: {
            if (!control.enabled && (control.variant === Button.Filled || control.variant === Button.Tonal))
                return Qt.alpha(Theme.onSurface, 0.2)
            switch (control.variant) {
            case Button.Filled: return control.danger ? Theme.error : Theme.primary
            case Button.Tonal: return control.danger ? Theme.errorContainer : Theme.primaryContainer
            default: return "transparent"
            }
        }

        StateLayer { control: control; tint: control.contentColor; radius: control.radius }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 8

            LoadingIndicator { visible: control.busy; size: 18; color: control.contentColor }
            Icon { visible: name !== "" && !control.busy; name: control.iconName; size: 18; color: control.contentColor }
            Label {
                visible: !control.iconOnly
                Layout.fillWidth: true
                text: control.text
                font: Theme.labelLarge
                color: control.contentColor
                Accessible.ignored: true
            }
        }
    }
}
