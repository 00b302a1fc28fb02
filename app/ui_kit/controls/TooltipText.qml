// One line of text. When it is cut, a long press or a resting pointer shows all of it.
import QtQuick
import Veltora.Kit

Label {
    id: label

    maximumLineCount: 1

    HoverHandler { id: hover; enabled: label.truncated }
    PointHandler { id: press; enabled: label.truncated }
    Tooltip { target: label; text: label.text; shown: label.truncated && (hover.hovered || press.active) }
}
