// The providers whose data arrives later: from a task, or again and again from a stream.
#pragma once

#include "base/async.h"
#include "base/provider/container.h"
#include "base/stream.h"

namespace veltora {

/// Where one run of a build step delivers. What a superseded run delivers is dropped.
template <class T>
class AsyncResult {
public:
    explicit AsyncResult(Ref ref) : m_ref(std::move(ref)) { m_ref.currentNode()->keepPreviousSources(); }

    /// What was there before stays, its error too, so that a screen can go on showing it during a retry.
    AsyncValue<T> loading() const {
        AsyncValue<T> value = previous();
        value.isLoading = true;
        return value;
    }
    void deliver(T data) const { publish({.data = std::move(data)}); }
    void fail(std::exception_ptr error) const { publish({.data = previous().data, .error = std::move(error)}); }

private:
    AsyncValue<T> previous() const {
        const auto node = m_ref.currentNode();
        const auto* value = node ? static_cast<const AsyncValue<T>*>(node->lastValue().get()) : nullptr;
        return value != nullptr ? *value : AsyncValue<T>();
    }

    void publish(AsyncValue<T> value) const {
        if (const auto node = m_ref.currentNode()) {
            node->publish(std::make_shared<const AsyncValue<T>>(std::move(value)));
        }
    }

    Ref m_ref;
};

/// The result of a task. The build step is a coroutine that captures nothing and takes its `Ref` by value.
template <class T>
class Async : public Provider<AsyncValue<T>> {
public:
    Async(const char* name, std::function<Task<T>(Ref&)> load, ProviderOptions options = {})
        : Provider<AsyncValue<T>>(
              name,
              [load = std::move(load)](Ref& ref) {
                  const AsyncResult<T> result(ref);
                  spawn(settle(result, load(ref)));
                  return result.loading();
              },
              options, Lifetime::released) {}

private:
    static Task<> settle(AsyncResult<T> result, Task<T> task) {
        co_await nextTurn(); // Even a task that is done at once answers only after its build step has returned.
        try {
            result.deliver(co_await task);
        } catch (const std::exception&) {
            result.fail(std::current_exception());
        }
    }
};

/// The latest value of a stream. It is also a cell, so that a change can be shown before the stream confirms it.
template <class T>
class Streamed : public State<AsyncValue<T>> {
public:
    Streamed(const char* name, std::function<Stream<T>(Ref&)> open, ProviderOptions options = {})
        : State<AsyncValue<T>>(
              name, [open = std::move(open)](Ref& ref) { return subscribe(ref, open(ref)); },
              {.lifetime = options.lifetime.value_or(Lifetime::released), .changeRule = options.changeRule}) {}

private:
    static AsyncValue<T> subscribe(const Ref& ref, const Stream<T>& stream) {
        const AsyncResult<T> result(ref);
        const auto subscription = std::make_shared<Subscription>(
            stream({.onValue = [result](T data) { result.deliver(std::move(data)); },
                    .onError = [result](std::exception_ptr error) { result.fail(std::move(error)); }}));
        ref.onDiscard([subscription] { subscription->cancel(); });
        return result.loading();
    }
};

} // namespace veltora
