// A glyph of the icon font, by its name: "search", "arrow_back".
import QtQuick
import Veltora.Kit

Item {
    id: icon

    property string name
    property real size: 22
    property color color: Theme.onSurfaceVariant

    implicitWidth: size
    implicitHeight: size

    Text {
        anchors.centerIn: parent
        text: icon.name
        color: icon.color
        textFormat: Text.PlainText
        font { family: Theme.iconFontFamily; pixelSize: icon.size; styleName: "Regular" }
        // A name that the font lacks stays a row of letters.
        onContentSizeChanged: if (contentWidth > 1.5 * font.pixelSize + 2) console.warn("No icon is named", icon.name)
    }
}
