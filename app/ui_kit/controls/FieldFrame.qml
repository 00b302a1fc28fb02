// What the two text fields share: the label above, the outlined box, and the error or helper text below.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

FocusScope {
    id: frame

    default property alias boxContent: box.data
    property string label
    property string placeholder
    property string accessibleName: label || placeholder
    property string helperText
    /// Not empty marks the field as refused.
    property string errorText
    /// Draws the box as focused: while its text is edited, not while a button beside the text has the focus.
    property bool isEditing: activeFocus

    implicitWidth: 240
    implicitHeight: column.implicitHeight
    opacity: enabled ? 1 : Theme.disabledOpacity

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 6

        Label {
            Layout.fillWidth: true
            visible: text !== ""
            leftPadding: 2
            text: frame.label
            font: Theme.labelMedium
            color: frame.errorText !== "" ? Theme.error : frame.isEditing ? Theme.primary : Theme.onSurfaceVariant
            Accessible.ignored: true
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: box.implicitHeight
            radius: Theme.radiusMedium
            color: Theme.surfaceContainerLowest
            border.width: frame.isEditing ? 2 : 1
            border.color: frame.errorText !== "" ? Theme.error : frame.isEditing ? Theme.primary
                        : hover.hovered ? Theme.outline : Theme.outlineVariant

            HoverHandler { id: hover; enabled: frame.enabled }
            RowLayout { id: box; width: parent.width; spacing: 0 }
        }

        Label {
            Layout.fillWidth: true
            visible: text !== ""
            leftPadding: 2
            text: frame.errorText || frame.helperText
            font: Theme.bodySmall
            color: frame.errorText !== "" ? Theme.error : Theme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
    }
}
