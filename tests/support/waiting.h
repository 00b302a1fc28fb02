// Waiting in tests: for a condition or a task, never for a length of time.
#pragma once

#include "base/error.h"
#include "base/task.h"

#include <functional>

namespace veltora::test {

/// Runs the event loop until nothing is left to do right now.
void processPendingEvents();

/// Runs the event loop until the condition holds. False when it still does not after a generous limit.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// Runs the event loop until the task has ended, and gives its value or raises its failure.
template <class T>
T await(Task<T> task) {
    if (!waitUntil([&] { return task.isReady(); })) {
        throw std::logic_error("The task never ended");
    }
    return task.operator co_await().await_resume();
}

/// The text of the error that `step` raises, or "(no error)".
QString errorOf(const std::function<void()>& step);

template <class T>
QString errorOf(Task<T> task) {
    return errorOf([&] { await(std::move(task)); });
}

} // namespace veltora::test
