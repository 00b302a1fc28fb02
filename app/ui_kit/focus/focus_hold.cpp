#include "ui_kit/focus/focus_hold.h"

#include <QQuickWindow>

namespace veltora {
namespace {

/// A stop of the Tab chain, which a user can work; a page or a frame only holds the focus for what lies in it.
bool isControl(const QQuickItem* item) {
    return item != nullptr && item->activeFocusOnTab() && item->isEnabled() && item->isVisible();
}

/// Whether the focus rests on a popup as a whole, as on a dialog or a menu that has just opened, rather than on a page
/// inside one, such as a sheet's.
bool isOnAPopup(const QQuickItem* item) {
    if (item->inherits("QQuickPopupItem")) {
        return true;
    }
    for (const QQuickItem* above = item->parentItem(); above != nullptr; above = above->parentItem()) {
        if (above->inherits("QQuickPopupItem")) {
            return !item->isFocusScope();
        }
    }
    return false;
}

/// What the focus would reach below `item` if it came in now: the deepest item that each scope has chosen.
QQuickItem* chosenWithin(QQuickItem* item) {
    while (item->isFocusScope() && item->scopedFocusItem() != nullptr && item->scopedFocusItem()->isVisible()) {
        item = item->scopedFocusItem();
    }
    return item;
}

/// The first control that Tab reaches inside `scope`, if any.
QQuickItem* firstControlIn(QQuickItem* scope) {
    QQuickItem* next = scope->nextItemInFocusChain(true);
    return next != nullptr && next != scope && scope->isAncestorOf(next) && isControl(next) ? next : nullptr;
}

} // namespace

void FocusHold::note(QQuickItem* focused) {
    const bool wasDisabled = m_control != nullptr && !m_control->isEnabled() && m_control->isVisible() &&
                             (focused == nullptr || focused->isAncestorOf(m_control));
    m_disabled = wasDisabled ? m_control : nullptr;
    m_hasLeftAControl = !isControl(focused) && (m_hasLeftAControl || m_control != nullptr);
    m_control = isControl(focused) ? focused : nullptr;
    if (focused != m_standIn) {
        disconnect(m_comeBack);
        m_standIn = nullptr;
    }
}

void FocusHold::keep(QQuickWindow& window, bool isKeyboardLast) {
    QQuickItem* focused = window.activeFocusItem();
    // The pointer puts the focus where it points; only the keyboard needs it kept on a control.
    if (!window.isVisible() || !isKeyboardLast) {
        m_hasLeftAControl = false;
        return;
    }
    const Qt::FocusReason reason = Qt::TabFocusReason;
    // A control that disabled itself under the focus, as one whose work is done does, hands it to the next one. One
    // that shows its work running keeps its place, which Qt gives back to it when it is enabled again.
    if (QQuickItem* disabled = m_disabled; disabled != nullptr && !disabled->isEnabled() &&
                                           !disabled->property("busy").toBool() &&
                                           (focused == nullptr || focused->isAncestorOf(disabled))) {
        QQuickItem* next = disabled->nextItemInFocusChain(true);
        while (next != nullptr && next != disabled && !isControl(next)) {
            next = next->nextItemInFocusChain(true);
        }
        if (isControl(next)) {
            m_hasLeftAControl = false;
            next->forceActiveFocus(reason);
            m_standIn = next;
            m_comeBack = connect(disabled, &QQuickItem::enabledChanged, this, [this, disabled] {
                if (disabled->isEnabled() && isControl(disabled) && disabled->window() != nullptr &&
                    disabled->window()->activeFocusItem() == m_standIn) {
                    disabled->forceActiveFocus(Qt::TabFocusReason);
                }
            });
        }
        return;
    }
    // What a dialog or a menu does with the focus is its own; a window that has just come up has had no focus to lose.
    if (!std::exchange(m_hasLeftAControl, false) || isControl(focused) ||
        (focused != nullptr && (focused->activeFocusOnTab() || isOnAPopup(focused)))) {
        return;
    }
    // A page that has opened, a frame that has closed over nothing, a screen that took the place of another.
    QQuickItem* shown = chosenWithin(focused != nullptr ? focused : window.contentItem());
    if (QQuickItem* target = isControl(shown) ? shown : firstControlIn(shown)) {
        target->forceActiveFocus(reason);
    }
}

} // namespace veltora
