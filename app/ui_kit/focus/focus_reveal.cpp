#include "ui_kit/focus/focus_reveal.h"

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

} // namespace

void revealFocus(QQuickItem* focused) {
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
