// The card that screens put their content on. What is declared in it stands in a column below the optional header.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Item {
    id: card

    enum CommonCardType { Plain, Filled }

    default property alias content: column.data
    property int type: CommonCard.Plain
    property string title
    property string iconName
    property bool selected: false
    property bool isError: false
    /// Makes the whole card a button, which is named by `Accessible.name` or else by the title.
    property bool pressable: false
    /// Of the card that is pressable.
    property int focusPolicy: Qt.StrongFocus
    /// Off while assistive technology hears the same card elsewhere, such as in a copy drawn over it.
    property bool heard: true
    /// One of a few cards to choose from: it tells assistive technology whether it is the chosen one, `selected`.
    property bool isChoice: false
    property real radius: Theme.radiusLarge
    property real padding: 16
    property alias spacing: column.spacing
    readonly property color contentColor: isError ? Theme.error : selected ? Theme.onPrimaryContainer : Theme.onSurface

    signal clicked()

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    opacity: enabled ? 1 : Theme.disabledOpacity

    data: [
        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: card.selected ? Theme.primaryContainer
                 : card.type === CommonCard.Filled ? Theme.surfaceContainerHigh : Theme.card
            border.width: card.type === CommonCard.Plain || card.selected || card.isError ? 1 : 0
            border.color: card.isError ? Theme.error : card.selected ? Theme.primary : Theme.hairline
        },
        Pressable {
            id: button
            anchors.fill: parent
            visible: card.pressable
            focusPolicy: card.focusPolicy
            text: card.Accessible.name || card.title
            background: StateLayer { control: button; radius: card.radius }
            switchable: card.isChoice
            switchedOn: card.selected
            onClicked: card.clicked()
            Accessible.selected: card.selected
            Accessible.ignored: !card.heard
        },
        ColumnLayout {
            id: column
            anchors { fill: parent; margins: card.padding }
            spacing: 8

            InfoHeader {
                visible: card.title !== ""
                title: card.title
                iconName: card.iconName
                color: card.isError || card.selected ? card.contentColor : Theme.onSurfaceVariant
            }
        }
    ]
}
