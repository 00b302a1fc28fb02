#include "ui_kit/focus_keeper.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace veltora {
namespace {

/// Shows a little of what follows, which also makes a list create its next row.
constexpr double revealMargin = 24;

QQuickItem* contentOf(const QQuickItem* view) {
    return view->property("contentItem").value<QQuickItem*>();
}

/// Scrolls along one axis by the least that shows the span from `start` to `end` of the view's content.
void reveal(QQuickItem* view, Qt::Orientation axis, double start, double end) {
    const auto pick = [axis](const char* horizontal, const char* vertical) {
        return axis == Qt::Horizontal ? horizontal : vertical;
    };
    const auto number = [&](const char* horizontal, const char* vertical) {
        return view->property(pick(horizontal, vertical)).toDouble();
    };
    const double extent = number("width", "height");
    const double first = number("originX", "originY") - number("leftMargin", "topMargin");
    const double last = number("originX", "originY") + number("contentWidth", "contentHeight") +
                        number("rightMargin", "bottomMargin") - extent;
    if (last > first && end - start < extent) {
        const double offset =
            std::min(std::max(number("contentX", "contentY"), end + revealMargin - extent), start - revealMargin);
        view->setProperty(pick("contentX", "contentY"), std::clamp(offset, first, last));
    }
}

/// Tab follows the stacking order, and a view stacks its rows in the order in which scrolling happened to create them.
void stackRowsByPosition(const QQuickItem* view) {
    QList<QQuickItem*> rows = contentOf(view)->childItems();
    std::ranges::sort(rows, {}, [](const QQuickItem* row) { return std::pair(row->y(), row->x()); });
    for (qsizetype index = 1; index < rows.size(); ++index) {
        rows[index]->stackAfter(rows[index - 1]);
    }
}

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

void FocusKeeper::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange && data.window != nullptr) {
        data.window->installEventFilter(this);
        connect(data.window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::noteFocus);
        connect(data.window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::markKeyboardFocus);
        // Once whatever closes, opens or is disabled has finished, the focus may have come to rest where it belongs.
        connect(data.window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::keepFocusOnAControl,
                Qt::QueuedConnection);
        connect(data.window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::revealFocus,
                Qt::QueuedConnection);
    }
    QQuickItem::itemChange(change, data);
}

bool FocusKeeper::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (QList{QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::TouchBegin, QEvent::TabletPress}.contains(
            event->type())) {
        m_isKeyboardLast = false;
    }
    if (event->type() != QEvent::KeyPress || window() == nullptr) {
        return false;
    }
    m_isKeyboardLast = true;
    if (const int key = static_cast<QKeyEvent*>(event)->key();
        QList<int>{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down}.contains(key)) {
        for (const QQuickItem* item = window()->activeFocusItem(); item != nullptr; item = item->parentItem()) {
            if (item->inherits("QQuickItemView")) {
                stackRowsByPosition(item);
            }
        }
    }
    return false;
}

void FocusKeeper::noteFocus() {
    QQuickItem* focused = window() != nullptr ? window()->activeFocusItem() : nullptr;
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

void FocusKeeper::keepFocusOnAControl() {
    QQuickWindow* window = this->window();
    QQuickItem* focused = window != nullptr ? window->activeFocusItem() : nullptr;
    // The pointer puts the focus where it points; only the keyboard needs it kept on a control.
    if (window == nullptr || !window->isVisible() || !m_isKeyboardLast) {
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
                if (disabled->isEnabled() && isControl(disabled) && this->window() != nullptr &&
                    this->window()->activeFocusItem() == m_standIn) {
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
    QQuickItem* shown = chosenWithin(focused != nullptr ? focused : window->contentItem());
    if (QQuickItem* target = isControl(shown) ? shown : firstControlIn(shown)) {
        target->forceActiveFocus(reason);
    }
}

void FocusKeeper::markKeyboardFocus() {
    QQuickItem* focused = window() != nullptr ? window()->activeFocusItem() : nullptr;
    if (!m_isKeyboardLast || focused == nullptr) {
        return;
    }
    // A control draws its ring only for these reasons; focus set by code has another one.
    if (const QVariant reason = focused->property("focusReason");
        reason.isValid() &&
        !QList<int>{Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason, Qt::MouseFocusReason}.contains(
            reason.toInt())) {
        focused->setProperty("focusReason", Qt::TabFocusReason);
    }
}

void FocusKeeper::revealFocus() {
    QQuickItem* focused = window() != nullptr ? window()->activeFocusItem() : nullptr;
    // What was clicked is in view already, and must not move under the pointer.
    if (focused == nullptr || focused->property("focusReason") == Qt::MouseFocusReason) {
        return;
    }
    for (QQuickItem* view = focused->parentItem(); view != nullptr; view = view->parentItem()) {
        if (view->inherits("QQuickFlickable") && contentOf(view)->isAncestorOf(focused)) {
            const QRectF area = focused->mapRectToItem(contentOf(view), QRectF({}, focused->size()));
            reveal(view, Qt::Horizontal, area.left(), area.right());
            reveal(view, Qt::Vertical, area.top(), area.bottom());
        }
    }
}

} // namespace veltora
