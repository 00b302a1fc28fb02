#include "support/waiting.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace veltora::test {

using namespace std::chrono_literals;

void processPendingEvents() {
    // Each turn can post events for the next, and no dispatcher tells reliably when the last one has been.
    constexpr int turns = 32;
    for (int turn = 0; turn < turns; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool waitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(30s);
    QTimer wakeUp; // For conditions that change without an event, such as a file that another process writes.
    wakeUp.start(5ms);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

QString errorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        return errorText(error);
    }
    return "(no error)";
}

} // namespace veltora::test
