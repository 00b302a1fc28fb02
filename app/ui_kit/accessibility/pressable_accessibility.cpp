#include "ui_kit/accessibility/pressable_accessibility.h"

#include "ui_kit/accessibility/bridge_events.h"

#include <QAccessible>

namespace veltora {

void PressableAccessibility::stateChanged(QQuickItem* pressable, State state, bool isOn) {
    // A hidden twin, such as the narrow layout's button for the same setting, is not told about.
    if (pressable == nullptr || !pressable->isVisible() || !QAccessible::isActive()) {
        return;
    }
    if (state == Selected) {
        // Qt 6.4's bridge passes on no change of the selected state, but tells of the selection's events by it.
        QAccessibleEvent event(pressable, isOn ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessible::State changed;
    if (state == Checked) {
        changed.checked = true;
    } else {
        changed.expanded = true;
        changed.collapsed = true;
    }
    QAccessibleStateChangeEvent event(pressable, changed);
    QAccessible::updateAccessibility(&event);
    if (state == Expanded) {
        tellExpandedChanged(QAccessible::queryAccessibleInterface(pressable), isOn);
    }
}

} // namespace veltora
