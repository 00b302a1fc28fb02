#include "platform/quit_signals.h"

#include "base/error.h"

#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace veltora {

namespace {

/// A handler may do next to nothing, so it writes to this pipe. Never closed: one may be running on any thread.
std::array<int, 2> wakeUpPipe{-1, -1};

void openWakeUpPipe() {
    if (::pipe(wakeUpPipe.data()) != 0) {
        throw Error("Cannot watch for signals: " + qt_error_string(errno));
    }
    for (const int end : wakeUpPipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, O_NONBLOCK);
    }
}

void wakeUp(int /*signal*/) {
    const int interrupted = errno;
    [[maybe_unused]] const auto written = ::write(wakeUpPipe[1], "q", 1);
    errno = interrupted;
}

void setHandler(void (*handler)(int)) {
    std::signal(SIGTERM, handler);
    std::signal(SIGINT, handler);
}

} // namespace

Subscription watchQuitSignals(std::function<void()> onRequest) {
    if (wakeUpPipe[0] < 0) {
        openWakeUpPipe();
    }
    auto notifier = std::make_shared<QSocketNotifier>(wakeUpPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [onRequest = std::move(onRequest)] {
        if (char byte = 0; ::read(wakeUpPipe[0], &byte, 1) == 1) {
            onRequest();
        }
    });
    setHandler(wakeUp);
    return Subscription([notifier = std::move(notifier)] { setHandler(SIG_DFL); });
}

} // namespace veltora
