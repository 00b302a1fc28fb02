/*
 * Queues the step even when called on the UI thread; without an application it is dropped.
 */
#include "base/completer.h"

#include <QCoreApplication>

namespace veltora {

void postToUiThread(std::function<void()> step) {
    if (auto* application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(application, std::move(step), Qt::QueuedConnection);
    }
}

} // namespace veltora
