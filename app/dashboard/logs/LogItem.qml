// One entry of the log: its text in the colour of its level, then the level, which filters by it, and the time.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Item {
    id: row

    required property string payload
    required property string level
    required property string dateTime
    property bool dividerAbove: false

    /// The level's chip was tapped.
    signal keywordPicked(string keyword)

    width: parent?.width ?? 0
    implicitHeight: column.implicitHeight + 16
    Accessible.role: Accessible.ListItem
    Accessible.name: payload

    Divider { visible: row.dividerAbove; width: parent.width }

    ColumnLayout {
        id: column
        x: 16
        y: 8
        width: row.width - 32
        spacing: 6

        Label {
            Layout.fillWidth: true
            text: row.payload
            font: Theme.bodyMedium
            color: row.level === "error" ? Theme.error
                 : row.level === "warning" ? Theme.tertiary
                 : row.level === "info" ? Theme.onSurface : Theme.onSurfaceVariant
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Accessible.ignored: true
        }
        RowLayout {
            spacing: 8

            // A shortcut for the pointer: the keyboard filters in the search field, and is not stopped at every line,
            // so assistive technology hears the level as the text it is.
            CommonChip {
                text: row.level
                focusPolicy: Qt.NoFocus
                accessibleRole: Accessible.StaticText
                onClicked: row.keywordPicked(row.level)
            }
            Item { Layout.fillWidth: true }
            Label { text: row.dateTime; font: Theme.bodySmall; color: Theme.onSurfaceVariant }
        }
    }
}
