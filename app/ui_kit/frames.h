// Waiting for the window to draw, for work that must follow what the user has just seen.
#pragma once

#include "base/task.h"

class QQuickWindow;

namespace veltora {

/// The window that shows `object`: an item, or an object that an item holds. Null while it is shown in none.
QQuickWindow* windowOf(const QObject* object);

/// Asks `window` for a frame and completes once that frame is on the screen. A hidden window draws none, so the wait
/// lasts until it is shown again; it is cancelled when the window goes first.
Task<> nextFrame(QQuickWindow* window);

} // namespace veltora
