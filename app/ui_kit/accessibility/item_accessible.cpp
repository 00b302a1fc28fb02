/*
 * Reads an item's place, accessible parent and state from the live item on each call, keeping no
 * copy. `m_item` is a weak pointer that turns null when the item is destroyed, so it is tested
 * before use.
 */
#include "ui_kit/accessibility/item_accessible.h"

#include "ui_kit/accessibility/frame_cover.h"

#include <QQuickWindow>

namespace veltora {

QAccessibleInterface* accessibleParentOf(const QQuickItem* item) {
    QQuickWindow* window = item->window();
    for (QQuickItem* ancestor = item->parentItem(); ancestor != nullptr; ancestor = ancestor->parentItem()) {
        // The window's interface stands in for its content item, so this test must come before the
        // query below.
        if (window != nullptr && ancestor == window->contentItem()) {
            return QAccessible::queryAccessibleInterface(window);
        }
        if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(ancestor)) {
            return found;
        }
    }
    return nullptr;
}

QWindow* ItemAccessible::window() const {
    return m_item ? m_item->window() : nullptr;
}

QRect ItemAccessible::rect() const {
    if (!m_item || m_item->window() == nullptr || !m_item->isVisible() || qFuzzyIsNull(m_item->opacity())) {
        return {};
    }
    return {m_item->mapToGlobal(QPointF(0, 0)).toPoint(), m_item->size().toSize()};
}

void ItemAccessible::doAction(const QString& name) {
    if (name == setFocusAction() && m_item && m_item->isEnabled()) {
        m_item->forceActiveFocus(Qt::OtherFocusReason);
    }
}

QAccessible::State ItemAccessible::itemState() const {
    QAccessible::State state;
    if (!m_item) {
        state.invalid = true;
        return state;
    }
    state.focusable = m_item->isEnabled();
    state.focused = m_item->hasActiveFocus();
    state.disabled = !m_item->isEnabled();
    // An empty rect means hidden, windowless, fully transparent or without area: a 120 by 0.4 item
    // rounds to 120 by 0 and reads as invisible.
    state.invisible = rect().isEmpty() || isCoveredByFrame(m_item);
    return state;
}

} // namespace veltora
