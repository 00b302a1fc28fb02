// `Task`, the result of every asynchronous operation: a QCoro task that is tied to the life of its owner.
//
// - A task starts at once and runs on the UI thread. Await it, or hand it to `spawn`.
// - Its owner is the `QObject` whose member function it is, or the `QObject*` that a free function takes first. When
//   the owner has died, the next `co_await` throws `TaskCancelled` instead of returning into freed memory.
// - `TaskCancelled` is no `std::exception`, so it passes `catch (const std::exception&)` and quietly ends the tasks
//   that await this one. Never write `catch (...)` in a task, and clean up with `finally`.
// - Parameters go by value, and a lambda that captures must not be a coroutine.
#pragma once

#include <QObject>
#include <QPointer>
#include <QScopeGuard>
#include <qcoro/qcorotask.h>

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <variant>

namespace veltora {

struct TaskCancelled {};

namespace detail {
template <class T>
class TaskPromise;
}

template <class T = void>
class [[nodiscard]] Task : public QCoro::Task<T> {
public:
    using promise_type = detail::TaskPromise<T>;

    explicit Task(QCoro::Task<T> task) : QCoro::Task<T>(std::move(task)) {}
};

namespace detail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

/// A value or the failure that took its place.
template <class T>
struct Outcome {
    std::optional<Stored<T>> value;
    std::exception_ptr failure;
};

class TaskOwner {
public:
    TaskOwner() = default;

    template <class First>
    explicit TaskOwner(const First& first) {
        if constexpr (std::derived_from<First, QObject>) {
            m_object = &first;
        } else if constexpr (std::is_pointer_v<First> && std::convertible_to<First, const QObject*>) {
            m_object = first;
        }
    }

    void throwIfDead() const {
        if (m_object && m_object->isNull()) {
            throw TaskCancelled();
        }
    }

private:
    std::optional<QPointer<const QObject>> m_object;
};

template <class Awaiter>
struct OwnedAwaiter {
    Awaiter awaiter;
    const TaskOwner& owner;

    bool await_ready() { return awaiter.await_ready(); }
    auto await_suspend(std::coroutine_handle<> waiting) { return awaiter.await_suspend(waiting); }
    auto await_resume() {
        owner.throwIfDead();
        return awaiter.await_resume();
    }
};

/// QCoro's promise cannot be extended, so the body runs under this one and hands its outcome to a QCoro task.
template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    explicit TaskPromiseBase(const auto& first, const auto&...) : m_owner(first) {}

    Task<T> get_return_object() { return Task<T>(relay(this)); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    auto final_suspend() const noexcept { return HandOver{.relay = m_relay}; }
    void unhandled_exception() { m_outcome->failure = std::current_exception(); }

    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable) const {
        return OwnedAwaiter<decltype(awaitable.operator co_await())>{awaitable.operator co_await(), m_owner};
    }

protected:
    Outcome<T>* m_outcome = nullptr;

private:
    struct Park : std::suspend_always {
        std::coroutine_handle<>* slot;
        void await_suspend(std::coroutine_handle<> relay) const noexcept { *slot = relay; }
    };

    struct HandOver : std::suspend_always {
        std::coroutine_handle<> relay;
        void await_suspend(std::coroutine_handle<> body) const noexcept {
            const auto next = relay; // This object lives in the body's frame.
            body.destroy();
            next.resume();
        }
    };

    static QCoro::Task<T> relay(TaskPromiseBase* body) {
        Outcome<T> outcome;
        body->m_outcome = &outcome;
        co_await Park{.slot = &body->m_relay};
        if (outcome.failure) {
            std::rethrow_exception(outcome.failure);
        }
        if constexpr (!std::is_void_v<T>) {
            co_return std::move(*outcome.value);
        }
    }

    TaskOwner m_owner;
    std::coroutine_handle<> m_relay;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_value(T value) { this->m_outcome->value.emplace(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    using TaskPromiseBase::TaskPromiseBase;
    void return_void() {}
};

void reportUnawaitedFailure(const std::exception& error);

template <class T>
Task<> reportingFailure(Task<T> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        reportUnawaitedFailure(error);
    }
}

} // namespace detail

/// Lets a task run on without waiting for it. Its failure goes to the log.
template <class T>
void spawn(Task<T> task) {
    static_cast<void>(detail::reportingFailure(std::move(task)));
}

/// Runs `step` when the returned guard leaves its scope, however that happens, unless `owner` has died by then.
[[nodiscard]] auto finally(const QObject* owner, std::invocable auto step) {
    return qScopeGuard([alive = QPointer<const QObject>(owner), step = std::move(step)] {
        if (alive) {
            step();
        }
    });
}

} // namespace veltora
