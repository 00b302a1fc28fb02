// An article of the knowledge base, whose body is fetched when it first opens.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.Panel

PanelExpansionCard {
    id: tile

    required property string key
    required property string category
    required title
    // The list's own; a row is made in a context of its own.
    readonly property var view: ListView.view
    readonly property LazyEntryDetail detail: view.knowledge.detailOf(key)

    width: view.rowWidth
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
