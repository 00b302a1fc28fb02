// The knowledge base's header, search bar and articles. A knowledge base may hold any number of articles: only the
// rows in view are made.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonListView {
    id: list

    required property KnowledgeModel knowledge

    sidePadding: 20
    topMargin: 20
    bottomMargin: 20
    maximumContentWidth: 900
    spacing: 12
    model: list.knowledge.articles

    header: Column {
        id: top

        // The list's own; the header is made in a context of its own.
        readonly property var view: ListView.view

        width: top.view.rowWidth

        PageHeading {
            width: parent.width
            text: Messages.knowledgeBase
        }

        Label {
            width: parent.width
            topPadding: 6
            text: Messages.knowledgeDescription
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
        }

        Item { width: 1; height: 18 }

        TextField {
            id: search
            width: parent.width
            iconName: "search"
            placeholder: Messages.searchKnowledge
            text: top.view.knowledge.query
            onTextChanged: top.view.knowledge.query = text
            trailing: IconButton {
                visible: top.view.knowledge.query !== ""
                iconName: "close"
                text: ToolkitMessages.clear
                onClicked: search.text = ""
            }
        }

        // Also the space above the first article: the list's spacing lies only between its rows.
        Item { width: 1; height: 20 }

        PanelEmptyView {
            width: parent.width
            visible: top.view.count === 0
            iconName: "menu_book"
            text: Messages.noKnowledge
        }
    }

    delegate: KnowledgeRow {}
}
