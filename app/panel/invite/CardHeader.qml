// The icon and title at the top of a card of the invitation page.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

RowLayout {
    id: header

    property string iconName
    property string title
    property bool compact: false

    spacing: 12

    IconBadge { iconName: header.iconName; size: header.compact ? 38 : 44 }

    Label {
        Layout.fillWidth: true
        text: header.title
        font: header.compact ? Theme.titleSmall : Theme.titleMedium
        wrapMode: Text.Wrap
        maximumLineCount: 2
        Accessible.role: Accessible.Heading
    }
}
