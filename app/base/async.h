// Ways to run and combine tasks.
#pragma once

#include "base/clock.h"
#include "base/completer.h"
#include "base/error.h"

#include <QHash>

#include <functional>
#include <vector>

namespace veltora {

namespace detail {

void startInThreadPool(std::function<void()> work);

/// `done` also runs when the task is cancelled, and is the last to touch the completer.
template <class T>
Task<> forward(Task<T> task, Completer<T> completer, std::function<void()> done) {
    const auto atEnd = qScopeGuard(std::move(done));
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            completer.complete();
        } else {
            completer.complete(co_await task);
        }
    } catch (...) {
        completer.fail(std::current_exception());
    }
}

} // namespace detail

/// Answers `completer` with the outcome of `task`.
template <class T>
void completeFrom(Task<T> task, Completer<T> completer, std::function<void()> done = [] {}) {
    spawn(detail::forward(std::move(task), std::move(completer), std::move(done)));
}

/// Runs `work` on a worker thread. It must own what it touches: its caller may be gone before it ends.
template <std::invocable Work>
Task<std::invoke_result_t<Work>> inBackground(Work work) {
    const Completer<std::invoke_result_t<Work>> result;
    auto task = result.task();
    detail::startInThreadPool([result, work = std::move(work)]() mutable { result.completeWith(work); });
    return task;
}

/// Completes in the next turn of the event loop.
Task<> nextTurn();

/// Waits for every task, and then raises the first failure among them.
Task<> whenAll(std::vector<Task<>> tasks);

class TimeoutError : public Error {
public:
    explicit TimeoutError(Milliseconds limit);
};

/// The outcome of `task`, or a `TimeoutError` after `limit`. The task itself runs on.
template <class T>
Task<T> withTimeout(Clock& clock, Milliseconds limit, Task<T> task) {
    const Completer<T> first;
    const auto timer =
        std::make_shared<Subscription>(clock.after(limit, [first, limit] { first.fail(TimeoutError(limit)); }));
    completeFrom(std::move(task), first, [timer] { timer->cancel(); });
    return first.task();
}

/// Runs `action` up to `count` times, `wait` apart, while `shouldRetry` holds for its result; yields the last result.
template <class Action, class T = std::invoke_result_t<Action>::value_type>
Task<T> retryAsync([[maybe_unused]] const QObject* owner, Clock* clock, int count, std::predicate<T> auto shouldRetry,
                   Action action, Milliseconds wait = 200ms) {
    if (count <= 0) {
        throw Error("retry error");
    }
    for (int attempt = 1;; ++attempt) {
        T result = co_await action();
        if (attempt == count || !shouldRetry(result)) {
            co_return result;
        }
        co_await clock->delay(wait);
    }
}

/// Awaits `action`. When it fails, runs `cleanup` and lets the failure go on.
Task<> runOrCleanup(const QObject* owner, Task<> action, std::function<void()> cleanup);

/// Runs at most one operation per key; whoever asks meanwhile shares its result.
template <class T = void>
class SingleFlight {
public:
    Task<T> run(const QString& key, const std::function<Task<T>()>& operation) {
        if (const auto running = m_running->constFind(key); running != m_running->cend()) {
            return running->task();
        }
        const Completer<T> result;
        m_running->insert(key, result);
        completeFrom(start(operation), result, [running = m_running, key] { running->remove(key); });
        return result.task();
    }

private:
    /// Turns an operation that throws before it has a task into a failed task.
    static Task<T> start(std::function<Task<T>()> operation) { co_return co_await operation(); }

    std::shared_ptr<QHash<QString, Completer<T>>> m_running = std::make_shared<QHash<QString, Completer<T>>>();
};

/// Lets tasks take turns: `const auto turn = co_await m_queue.wait();` holds the others back until `turn` is dropped.
class TurnQueue {
public:
    Task<Subscription> wait();
    /// Whether a turn is held, or waited for.
    bool isBusy() const { return m_lastTurn && !m_lastTurn->isCompleted(); }

private:
    std::optional<Completer<>> m_lastTurn;
};

} // namespace veltora
