#include "ui_kit/navigation/hover_release.h"

#include <QCoreApplication>
#include <QHoverEvent>
#include <QQuickWindow>

namespace veltora {
namespace {

void release(QQuickItem* item, const QQuickItem* frame) {
    if (item == frame) {
        return;
    }
    // Sent to the control itself, the leave passes the overlay that holds it back from what a modal popup covers.
    if (item->acceptHoverEvents() && item->property("hovered").toBool()) {
        const QPointF outside(-1, -1);
        QHoverEvent leave(QEvent::HoverLeave, outside, item->mapToGlobal(outside), outside);
        QCoreApplication::sendEvent(item, &leave);
    }
    for (QQuickItem* child : item->childItems()) {
        release(child, frame);
    }
}

} // namespace

void HoverRelease::releaseBeside(QQuickItem* frame) {
    if (frame != nullptr && frame->window() != nullptr) {
        release(frame->window()->contentItem(), frame);
    }
}

} // namespace veltora
