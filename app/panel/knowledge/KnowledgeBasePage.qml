// Setup guides, usage help and troubleshooting: every article of the panel, found by a search text.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonPage {
    id: page

    title: Messages.knowledgeBase

    readonly property KnowledgeModel knowledge: KnowledgeModel {}

    PanelDataView {
        state: page.knowledge.state
        contentView: articles
        Component { id: articles; KnowledgeList { knowledge: page.knowledge } }
    }
}
