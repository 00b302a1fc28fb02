#include "ui_kit/frames.h"

#include "base/completer.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace veltora {

QQuickWindow* windowOf(const QObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (const auto* item = qobject_cast<const QQuickItem*>(object)) {
            return item->window();
        }
        if (auto* window = qobject_cast<QQuickWindow*>(const_cast<QObject*>(object))) {
            return window;
        }
    }
    return nullptr;
}

Task<> nextFrame(QQuickWindow* window) {
    // The connection holds the only copy, so the window's end drops it and cancels the wait.
    const Completer<> drawn;
    Task<> task = drawn.task();
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [drawn] { drawn.complete(); }, Qt::SingleShotConnection);
    window->update();
    return task;
}

} // namespace veltora
