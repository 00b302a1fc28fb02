// A row with a title, a subtitle and something at either end. Its siblings in this folder add what a press does.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Pressable {
    id: row

    /// The row's place in a group, which rounds its corners. A row that stands alone has no surface of its own.
    enum ItemPosition { Alone, Start, Middle, End, StartAndEnd }

    property string title
    property string subtitle
    property string iconName
    property alias leading: leadingSlot.data
    property alias trailing: trailing.data
    /// Right after the title, such as a small button that explains it.
    property alias titleAccessory: titleAccessory.data
    property bool hasLeading: leadingSlot.children.length > 0
    /// Its place in a run of `rowCount` rows, from which `position` follows; without a run, it stands alone.
    property int rowIndex: 0
    property int rowCount: 0
    property int position: rowCount <= 0 ? ListItem.Alone
                         : rowCount === 1 ? ListItem.StartAndEnd
                         : rowIndex === 0 ? ListItem.Start
                         : rowIndex === rowCount - 1 ? ListItem.End : ListItem.Middle
    property bool selected: false
    property bool isError: false
    /// Off for a row that only informs.
    property bool pressable: true
    property int titleLines: 2
    property font titleFont: Theme.bodyLarge
    property int subtitleLines: 3
    property color subtitleColor: isError ? Theme.error : Theme.onSurfaceVariant

    width: parent?.width ?? 0
    text: title
    spacing: 16
    horizontalPadding: 16
    verticalPadding: 8
    hoverEnabled: pressable
    focusPolicy: pressable ? Qt.StrongFocus : Qt.NoFocus
    down: pressable && pressed
    // A row that only informs reads as its text.
    accessibleRole: pressable ? Accessible.Button : Accessible.StaticText
    Accessible.description: subtitle

    background: Item {
        id: surface

        readonly property bool isAlone: row.position === ListItem.Alone
        readonly property color restColor: row.selected ? Theme.primaryContainer : isAlone ? "transparent" : Theme.card
        readonly property color color: Qt.tint(restColor, Qt.alpha(Theme.primary, row.down ? 0.13 : row.hovered ? 0.06 : 0))
        readonly property real radius: isAlone ? Theme.radiusMedium : row.position === ListItem.Middle ? 4 : Theme.radiusGroup

        implicitHeight: Theme.metrics.textScaledValue(row.subtitle !== "" ? 64 : 52)

        Rectangle { anchors.fill: parent; radius: surface.radius; color: surface.color }
        // Squares off the side that touches a neighbour.
        Rectangle {
            visible: row.position === ListItem.Start || row.position === ListItem.End
            y: row.position === ListItem.Start ? parent.height - height : 0
            width: parent.width
            height: Theme.radiusGroup
            radius: 4
            color: surface.color
        }
        FocusRing { visible: row.visualFocus; offset: -2; innerRadius: surface.isAlone ? surface.radius : 22 }
    }

    contentItem: RowLayout {
        spacing: row.spacing

        Icon { visible: name !== ""; name: row.iconName; color: row.isError ? Theme.error : Theme.onSurfaceVariant }
        RowLayout { id: leadingSlot; Layout.fillWidth: false; visible: row.hasLeading }

        ColumnLayout {
            spacing: 2

            // The title, and what stands right after it.
            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                Label {
                    id: titleLabel

                    // A one-line title that is cut shows all of itself while it is pointed at or pressed.
                    readonly property bool showsTooltip: row.titleLines === 1 && truncated

                    Layout.fillWidth: true
                    Layout.maximumWidth: titleAccessory.visible ? Math.ceil(implicitWidth) : Infinity
                    text: row.title
                    font: row.titleFont
                    color: row.isError ? Theme.error : row.selected ? Theme.onPrimaryContainer : Theme.onSurface
                    wrapMode: Text.Wrap
                    maximumLineCount: row.titleLines
                    Accessible.ignored: true

                    HoverHandler { id: titleHover; enabled: titleLabel.showsTooltip }
                    PointHandler { id: titlePress; enabled: titleLabel.showsTooltip }
                    Tooltip {
                        target: titleLabel
                        text: row.title
                        shown: titleLabel.showsTooltip && (titleHover.hovered || titlePress.active)
                    }
                }
                RowLayout { id: titleAccessory; Layout.fillWidth: false; visible: children.length > 0; spacing: 0 }
                Item { Layout.fillWidth: true; visible: titleAccessory.visible }
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.subtitle
                font: Theme.bodySmall
                color: row.subtitleColor
                wrapMode: Text.Wrap
                maximumLineCount: row.subtitleLines
                Accessible.ignored: true
            }
        }

        RowLayout { id: trailing; Layout.fillWidth: false; visible: children.length > 0; spacing: 4 }
    }
}
