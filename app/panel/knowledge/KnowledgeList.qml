// The knowledge base's header, search bar and articles.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

ScrollColumn {
    id: list

    required property KnowledgeModel model

    sidePadding: 20
    topPadding: 20
    bottomPadding: 20
    maximumContentWidth: 900
    spacing: 0

    Label {
        width: parent.width
        text: Messages.knowledgeBase
        font: Theme.titleLarge
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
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
        text: list.model.query
        onTextChanged: list.model.query = text
        trailing: IconButton {
            visible: list.model.query !== ""
            iconName: "close"
            text: ToolkitMessages.clear
            onClicked: search.text = ""
        }
    }

    Item { width: 1; height: 20 }

    PanelEmptyView {
        width: parent.width
        visible: list.model.articles.count === 0
        iconName: "menu_book"
        text: Messages.noKnowledge
    }

    Column {
        width: parent.width
        spacing: 12

        Repeater {
            model: list.model.articles

            delegate: PanelExpansionCard {
                id: tile

                required property string key
                required property string category
                required title

                readonly property LazyEntryDetail detail: list.model.detailOf(key)

                width: parent?.width ?? 0
                iconName: "article"
                iconColor: Theme.primary
                subtitle: category
                onToggled: opened => { if (opened) detail.expand() }
                body: Component {
                    LazyEntryDetailView {
                        detail: tile.detail
                        contentView: Component {
                            RichContentView { kind: RichContentModel.Article; source: tile.detail?.body ?? "" }
                        }
                    }
                }
            }
        }
    }
}
