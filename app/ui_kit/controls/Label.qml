// All text is shown through this: never as markup, and cut with an ellipsis where it does not fit.
import QtQuick
import Veltora.Kit

Text {
    font: Theme.bodyMedium
    color: Theme.onSurface
    textFormat: Text.PlainText
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
