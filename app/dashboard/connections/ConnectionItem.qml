// One connection or request: where it goes, its age, its process and traffic, and the proxies that it runs through.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

Pressable {
    id: row

    required property string key
    required property string title
    required property string subtitle
    required property list<string> chains
    /// Offers a button that closes the connection.
    property bool closable: false
    /// Draws the hairline that parts it from the row above.
    property bool dividerAbove: false

    /// A chain chip was tapped; the page takes its name as a keyword.
    signal keywordPicked(string keyword)
    signal closeRequested()

    width: parent?.width ?? 0
    text: title
    horizontalPadding: 16
    verticalPadding: 4
    // Many go to the same address: when and by what is what tells them apart.
    Accessible.name: Messages.choiceOfSetting(title, subtitle)
    Accessible.description: ""

    background: Item {
        Divider { visible: row.dividerAbove; width: parent.width }
        StateLayer { control: row; radius: Theme.radiusMedium; ringOffset: -2 }
    }

    contentItem: ColumnLayout {
        spacing: 0

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: row.title
            font: Theme.bodyLarge
            Accessible.ignored: true
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: row.subtitle
            font: Theme.bodyMedium
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
            maximumLineCount: 2
            Accessible.ignored: true
        }
        RowLayout {
            Layout.topMargin: 8
            spacing: 8

            ListView {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.metrics.bodySmallHeight + 20
                orientation: ListView.Horizontal
                spacing: 6
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentWidth > width
                model: row.chains

                delegate: CommonChip {
                    required property string modelData

                    anchors.verticalCenter: parent?.verticalCenter
                    text: modelData
                    onClicked: row.keywordPicked(modelData)
                }
            }
            IconButton {
                visible: row.closable
                // Connections to one address are told apart as their rows are.
                text: ToolkitMessages.close + " " + row.Accessible.name
                iconName: "block"
                onClicked: row.closeRequested()
            }
        }
    }
}
