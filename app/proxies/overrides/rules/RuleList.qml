// The rules of one list, which the user selects, opens and moves.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.Proxies

ReorderableListView {
    id: list

    required property RuleListModel rules
    // The accents of the two built-in targets, in the theme's hue.
    readonly property color directColor: rules.harmonizedColor(Theme.success, Theme.primary)
    readonly property color rejectColor: rules.harmonizedColor(Theme.warning, Theme.primary)

    model: rules.rules
    onMoved: (from, to) => list.rules.move(from, to)

    delegate: ReorderableRow {
        id: row

        required property string key
        required property string typeName
        required property string payload
        required property string target
        required property int tone
        required property bool isSelected

        RuleLineItem {
            row: row
            typeName: row.typeName
            payload: row.payload
            target: row.target
            tone: row.tone
            directColor: list?.directColor ?? Theme.success
            rejectColor: list?.rejectColor ?? Theme.warning
            rowIndex: row.isDragged ? 0 : row.index
            rowCount: row.isDragged ? 1 : row.list?.count ?? 1
            selected: row.isSelected
            isSelecting: list?.rules?.isSelecting ?? false
            onActivated: list.rules.edit(row.key)
            onSelectionToggled: list.rules.toggleSelection(row.key)
            onExplainRequested: list.rules.explainTarget(row.key)
        }
    }
}
