// A choice among a few options that stand side by side.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Rectangle {
    id: control

    property list<string> options
    /// Optional: a glyph before each option's text, and a hint on each.
    property list<string> icons
    property list<string> tooltips
    property int currentIndex: 0
    /// The chosen segment's background and text, and the texts' style.
    property color thumbColor: Theme.isDark ? Theme.primaryContainer : Theme.card
    property color currentTextColor: Theme.onPrimaryContainer
    property font font: Theme.labelLarge

    signal picked(int index)

    implicitWidth: row.implicitWidth + 8
    implicitHeight: row.implicitHeight + 8
    radius: Theme.radiusMedium
    color: Theme.surfaceContainerHigh
    opacity: enabled ? 1 : Theme.disabledOpacity

    RowLayout {
        id: row
        anchors { fill: parent; margins: 4 }
        spacing: 4

        Repeater {
            model: control.options

            Pressable {
                id: segment

                required property int index
                required property string modelData
                readonly property bool isCurrent: index === control.currentIndex

                Layout.fillWidth: true
                Layout.fillHeight: true
                // Where the texts do not all fit, a short one keeps its own width or at least an equal share.
                Layout.minimumWidth: Math.min(implicitWidth,
                                              (row.width - (control.options.length - 1) * row.spacing) / control.options.length)
                text: modelData
                horizontalPadding: 12
                verticalPadding: 8
                switchable: true
                switchedOn: segment.isCurrent
                onClicked: control.picked(index)

                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: segment.isCurrent ? control.thumbColor : "transparent"

                    Behavior on color { ColorAnimation { duration: Theme.durationShort } }

                    StateLayer { control: segment; radius: Theme.radiusSmall; ringOffset: 1 }
                }

                contentItem: Item {
                    id: face

                    readonly property color color: segment.isCurrent ? control.currentTextColor : Theme.onSurfaceVariant

                    implicitWidth: content.implicitWidth
                    implicitHeight: content.implicitHeight

                    RowLayout {
                        id: content
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width)
                        spacing: 6

                        // Where space is short, the text keeps it.
                        Icon {
                            visible: name !== "" && text.implicitWidth + size + content.spacing <= face.width
                            name: control.icons[segment.index] ?? ""
                            size: 18
                            color: face.color
                        }

                        Label {
                            id: text
                            Layout.fillWidth: true
                            text: segment.text
                            font: control.font
                            color: face.color
                            horizontalAlignment: Text.AlignHCenter
                            Accessible.ignored: true
                        }
                    }
                }

                Tooltip { target: segment; text: control.tooltips[segment.index] ?? ""; shown: segment.hovered }
            }
        }
    }
}
