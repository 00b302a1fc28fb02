// A page with a search field, keyword filters, a floating button and a loading state, each where it is wanted.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n

CommonPage {
    id: scaffold

    /// Adds the search button, which turns the title into a field.
    property bool searchable: false
    property bool isSearching: false
    readonly property string query: search.text
    property list<string> keywords
    property bool loading: false
    property alias floatingButton: floating.data
    /// What the floating button keeps covered at the foot of the body, with a gap above it: a list leaves it free below
    /// its last row, an empty view keeps its text above it.
    readonly property real floatingInset: floating.height > 0 ? floating.height + 2 * floating.anchors.bottomMargin : 0

    function addKeyword(keyword: string) {
        if (!Array.from(keywords).includes(keyword))
            keywords = [...keywords, keyword]
    }

    function removeKeyword(keyword: string) {
        keywords = Array.from(keywords).filter(other => other !== keyword)
    }

    function closeSearch() {
        search.clear()
        isSearching = false
    }

    onIsSearchingChanged: isSearching ? search.forceActiveFocus() : searchButton.forceActiveFocus()

    titleItem: LineInput {
        id: search
        visible: scaffold.isSearching
        font: Theme.titleMedium
        placeholderText: Messages.search
    }

    actions: [
        LoadingIndicator { visible: scaffold.loading; size: 22; implicitWidth: 40 },
        IconButton {
            id: searchButton

            readonly property bool clears: scaffold.query !== ""

            visible: scaffold.searchable
            text: !scaffold.isSearching ? Messages.search : clears ? ToolkitMessages.clear : ToolkitMessages.close
            iconName: scaffold.isSearching ? "close" : "search"
            onClicked: {
                if (clears) {
                    search.clear()
                    search.forceActiveFocus()
                } else {
                    scaffold.isSearching = !scaffold.isSearching
                }
            }
        }
    ]

    header: Flow {
        visible: scaffold.keywords.length > 0
        x: 16
        width: scaffold.width - 32
        bottomPadding: 8
        spacing: 8

        Repeater {
            model: scaffold.keywords

            CommonChip {
                required property string modelData

                type: CommonChip.Delete
                text: modelData
                onClicked: scaffold.removeKeyword(modelData)
            }
        }
    }

    data: [
        Row {
            id: floating
            anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        },
        GuardedPopScope { enabled: scaffold.isSearching; onLeaveRequested: scaffold.closeSearch() }
    ]
}
