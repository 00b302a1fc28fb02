/*
 * Builds waiting, turn-taking and failure handling on completers and coroutines. `TurnQueue::wait`
 * chains its callers: each awaits the completer of the one before and answers its own when its
 * turn is dropped.
 */
#include "base/async.h"

#include <QtConcurrentRun>

namespace veltora {
namespace {

Task<Subscription> turnAfter(std::optional<Task<>> previous, Completer<> over) {
    Subscription turn([over] { over.complete(); });
    if (previous) {
        co_await *previous;
    }
    co_return turn;
}

} // namespace

void detail::startInThreadPool(std::function<void()> work) {
    static_cast<void>(QtConcurrent::run(std::move(work)));
}

Task<> nextTurn() {
    const Completer<> turn;
    auto task = turn.task();
    // An answered completer does not suspend its awaiter, so the task is taken before the answer
    // is given.
    turn.complete();
    return task;
}

Task<> whenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (const std::exception&) {
            // The first in list order is kept, not the earliest in time; the loop goes on to await
            // the rest.
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

TimeoutError::TimeoutError(Milliseconds limit) : Error(QString("Timed out after %1 ms").arg(limit.count())) {}

Task<> runOrCleanup(const QObject* /*owner*/, Task<> action, std::function<void()> cleanup) {
    try {
        co_await action;
    } catch (const std::exception&) {
        cleanup();
        throw;
    }
}

Task<Subscription> TurnQueue::wait() {
    const auto previous = std::exchange(m_lastTurn, Completer<>());
    return turnAfter(previous ? std::optional(previous->task()) : std::nullopt, *m_lastTurn);
}

} // namespace veltora
