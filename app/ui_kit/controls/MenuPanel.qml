// The open form of a `CommonPopupMenu`. A sub-menu takes the place of its parent.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltora.Kit
import Veltora.L10n

T.Popup {
    id: panel

    property var topItems
    /// What assistive technology calls the menu, such as the name of the button that opened it.
    property string title
    /// The sub-menus that have been entered, outermost first.
    property var path: []
    readonly property ActionItem subMenu: path.length > 0 ? path[path.length - 1] : null
    property ActionItem chosen

    /// The menu has closed; `chosen` is null when it was dismissed.
    signal finished(ActionItem chosen)

    function show(path) {
        view.forceActiveFocus()
        panel.path = path
    }

    function choose(item: ActionItem) {
        if (item.subItems.length > 0) {
            show(path.concat([item]))
        } else {
            chosen = item
            close()
        }
    }

    function moveFocus(forward: bool) {
        view.Window.activeFocusItem.nextItemInFocusChain(forward)
            .forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    z: 50
    width: Math.min(Math.max(200, rows.implicitWidth + 2 * padding), Viewport.size.width - 16)
    height: Math.min(rows.implicitHeight + 2 * padding, Viewport.size.height - 16)
    margins: 8
    padding: 6
    visible: true
    modal: true
    dim: false
    focus: true
    closePolicy: T.Popup.CloseOnPressOutside
    onClosed: finished(chosen)

    enter: Transition { Fade { from: 0; to: 1; duration: Theme.durationShort } }

    background: GlassCard { radius: Theme.radiusLarge }
    // The popup's own item stands around the menu for assistive technology.
    Binding { target: panel.contentItem.parent; property: "Accessible.name"; value: view.Accessible.name }

    contentItem: Flickable {
        id: view
        focus: true
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: CommonScrollbar {}
        Accessible.role: Accessible.PopupMenu
        Accessible.name: panel.subMenu?.text ?? panel.title
        Keys.onDownPressed: panel.moveFocus(true)
        Keys.onUpPressed: panel.moveFocus(false)
        Keys.onEscapePressed: panel.subMenu ? panel.show(panel.path.slice(0, -1)) : panel.close()

        ColumnLayout {
            id: rows
            width: view.width
            spacing: 0

            MenuRow {
                visible: panel.subMenu !== null
                text: panel.subMenu?.text ?? ""
                iconName: "arrow_back"
                onClicked: panel.show(panel.path.slice(0, -1))
                Accessible.name: ToolkitMessages.back
            }

            Repeater {
                model: panel.subMenu ? panel.subMenu.subItems : panel.topItems

                MenuRow {
                    // Null while a page that goes away with its menu open takes its entries first.
                    required property ActionItem modelData

                    visible: modelData?.visible ?? false
                    enabled: modelData?.enabled ?? false
                    text: modelData?.text ?? ""
                    iconName: modelData?.iconName ?? ""
                    danger: modelData?.danger ?? false
                    leadsOn: (modelData?.subItems.length ?? 0) > 0
                    onClicked: panel.choose(modelData)
                }
            }
        }
    }

    component MenuRow: Pressable {
        id: row

        property string iconName
        property bool danger
        property bool leadsOn

        Layout.fillWidth: true
        horizontalPadding: 12
        verticalPadding: 10
        accessibleRole: Accessible.MenuItem

        background: StateLayer { control: row; radius: Theme.radiusMedium - 2; ringOffset: 0 }

        contentItem: RowLayout {
            spacing: 12

            Icon { visible: name !== ""; name: row.iconName; size: 20; color: row.danger ? Theme.error : Theme.onSurfaceVariant }
            Label {
                Layout.fillWidth: true
                text: row.text
                color: row.danger ? Theme.error : Theme.onSurface
                Accessible.ignored: true
            }
            Icon { visible: row.leadsOn; name: "chevron_right"; size: 20 }
        }
    }
}
