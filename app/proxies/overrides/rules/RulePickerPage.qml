// Chooses one name among sections of names, and closes with it. Going back chooses nothing.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit

CommonPage {
    id: page

    /// Each is `{title, rows: [{name, subtitle}]}`.
    property var sections: []
    property string current
    property string emptyText

    // As a bottom sheet it stays below most of the view, and scrolls.
    implicitHeight: Math.min(column.parent ? column.parent.y + column.contentHeight : 0, 0.7 * Viewport.size.height)

    ScrollColumn {
        id: column
        bottomPadding: 20
        spacing: 16

        EmptyStateView {
            visible: page.sections.length === 0
            width: parent.width
            // The text stays in view in a low bottom sheet too.
            height: Math.max(160, Math.min(280, page.height - 80))
            text: page.emptyText
        }

        Repeater {
            model: page.sections

            GroupedSection {
                id: section

                required property var modelData

                title: modelData.title
                visible: modelData.rows.length > 0

                Repeater {
                    model: section.modelData.rows

                    ListItem {
                        id: choice

                        required property var modelData

                        title: modelData.name
                        subtitle: modelData.subtitle
                        selected: modelData.name === page.current
                        trailing: Icon { visible: choice.selected; name: "check"; color: Theme.primary }
                        onClicked: Navigation.close(modelData.name)
                    }
                }
            }
        }
    }
}
