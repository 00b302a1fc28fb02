// `Completer`, which turns a callback, a signal or another thread's result into a `Task`.
#pragma once

#include "base/task.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace veltora {

/// Runs `step` in a later turn of the UI thread's event loop. May be called from any thread.
void postToUiThread(std::function<void()> step);

/// A result that is given later. Copies share it, any thread may give it, and the first answer counts.
///
/// Waiters resume in a later turn of the event loop, never inside `complete`. When the last copy is dropped without
/// an answer they are cancelled; so hand the completer to whoever answers, and keep only its task:
///
///     Completer<int> finished;
///     connect(process, &QProcess::finished, [finished](int code) { finished.complete(code); });
///     return finished.task();
template <class T = void>
class Completer {
public:
    void complete(detail::Stored<T> value) const { m_answer->state->settle({.value = std::move(value)}); }
    void complete() const
        requires std::is_void_v<T>
    {
        complete({});
    }

    void fail(std::exception_ptr failure) const { m_answer->state->settle({.failure = std::move(failure)}); }
    void fail(const std::derived_from<std::exception> auto& error) const { fail(std::make_exception_ptr(error)); }

    /// Answers with what `work` returns or throws.
    void completeWith(std::invocable auto&& work) const {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                complete();
            } else {
                complete(work());
            }
        } catch (...) {
            fail(std::current_exception());
        }
    }

    bool isCompleted() const { return m_answer->state->isSettled(); }

    /// May be called any number of times; each task yields its own copy of the value.
    Task<T> task() const { return wait(m_answer->state); }

private:
    class State {
    public:
        void settle(detail::Outcome<T> outcome) {
            const std::scoped_lock lock(m_mutex);
            if (!m_outcome) {
                m_outcome = std::move(outcome);
                for (const auto waiter : m_waiters) {
                    postToUiThread(waiter);
                }
            }
        }

        bool isSettled() const {
            const std::scoped_lock lock(m_mutex);
            return m_outcome.has_value();
        }

        auto operator co_await() {
            struct Awaiter : std::suspend_always {
                State* state;
                bool await_suspend(std::coroutine_handle<> waiter) const { return state->addWaiter(waiter); }
                T await_resume() const { return state->result(); }
            };
            return Awaiter{.state = this};
        }

    private:
        bool addWaiter(std::coroutine_handle<> waiter) {
            const std::scoped_lock lock(m_mutex);
            m_waiters.push_back(waiter);
            return !m_outcome;
        }

        T result() const {
            if (m_outcome->failure) {
                std::rethrow_exception(m_outcome->failure);
            }
            return static_cast<T>(*m_outcome->value);
        }

        mutable std::mutex m_mutex;
        std::optional<detail::Outcome<T>> m_outcome;
        std::vector<std::coroutine_handle<>> m_waiters;
    };

    /// Held by the completers only, so that its end means that no answer can come any more.
    struct Answer {
        std::shared_ptr<State> state = std::make_shared<State>();
        ~Answer() { state->settle({.failure = std::make_exception_ptr(TaskCancelled())}); }
    };

    static Task<T> wait(std::shared_ptr<State> state) { co_return co_await *state; }

    std::shared_ptr<Answer> m_answer = std::make_shared<Answer>();
};

} // namespace veltora
