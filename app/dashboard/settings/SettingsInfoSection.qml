// A section of the theme page: an icon and a title with optional actions, and below them what is declared in it.
import QtQuick
import Veltora.Kit

Column {
    id: section

    default property alias content: body.data
    property alias title: header.title
    property alias iconName: header.iconName
    property alias actions: header.actions

    width: parent?.width ?? 0
    spacing: 16

    InfoHeader { id: header; width: section.width }
    Item { id: body; width: section.width; height: childrenRect.height }
}
