// The header of a card or a list: an icon, a title, and the actions declared in it.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

RowLayout {
    id: header

    default property alias actions: actions.data
    property string title
    property string iconName
    property color color: Theme.onSurfaceVariant

    spacing: 8

    data: [
        Icon { visible: name !== ""; name: header.iconName; size: 20; color: header.color },
        Label {
            Layout.fillWidth: true
            text: header.title
            font: Theme.titleSmall
            color: header.color
            wrapMode: Text.Wrap
            maximumLineCount: 2
            Accessible.role: Accessible.Heading
        },
        Row { id: actions; spacing: 4 }
    ]
}
