/*
 * An event filter records whether a key or a press reached the window last. Each change of the
 * active focus item reads that record twice: at once for the ring, then from the event loop to
 * hold and reveal the focus.
 */
#include "ui_kit/focus/focus_keeper.h"

#include "ui_kit/focus/focus_reveal.h"
#include "ui_kit/focus/keyboard_ring.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace veltora {

void FocusKeeper::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange && data.window != nullptr) {
        // Watched from the application, as an open popup's overlay takes the window's presses before any filter that
        // was installed on the window before it.
        QCoreApplication::instance()->installEventFilter(this);
        connect(data.window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::followFocus);
    }
    QQuickItem::itemChange(change, data);
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    // The application's filter also sees events of other windows and of items, which must not
    // change the record; while this item has no window, nothing matches.
    if (watched != window()) {
        return false;
    }
    if (QList{QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::TouchBegin, QEvent::TabletPress}.contains(
            event->type())) {
        m_isKeyboardLast = false;
    } else if (event->type() == QEvent::KeyPress) {
        m_isKeyboardLast = true;
    }
    return false;
}

void FocusKeeper::followFocus() {
    QQuickItem* focused = window() != nullptr ? window()->activeFocusItem() : nullptr;
    m_hold.note(focused);
    if (m_isKeyboardLast) {
        markKeyboardFocus(focused);
    }
    // Two quick moves queue two calls, and both read the focus current when they run.
    QMetaObject::invokeMethod(this, &FocusKeeper::settleFocus, Qt::QueuedConnection);
}

void FocusKeeper::settleFocus() {
    if (QQuickWindow* window = this->window()) {
        // This may move the focus, re-entering followFocus, so the item to reveal is read
        // afterwards.
        m_hold.keep(*window, m_isKeyboardLast);
        revealFocus(window->activeFocusItem());
    }
}

} // namespace veltora
