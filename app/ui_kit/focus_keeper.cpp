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

} // namespace

void FocusKeeper::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange && data.window != nullptr) {
        data.window->installEventFilter(this);
        connect(data.window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::markKeyboardFocus);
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
