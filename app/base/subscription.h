// A registration that ends when its handle is dropped, and a list of callbacks that hands such handles out.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <vector>

namespace veltora {

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    ~Subscription() { cancel(); }

    Subscription& operator=(Subscription&& other) noexcept {
        const Subscription previous(std::exchange(m_cancel, std::exchange(other.m_cancel, {})));
        return *this;
    }

    void cancel() {
        if (const auto end = std::exchange(m_cancel, {})) {
            end();
        }
    }

private:
    std::function<void()> m_cancel;
};

/// Calls its callbacks in the order they were added. A callback may add or cancel others, and a subscription may
/// outlive the list.
template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    Subscription add(Callback callback) {
        const auto position = m_entries->insert(m_entries->end(), std::make_shared<Callback>(std::move(callback)));
        return Subscription([list = std::weak_ptr(m_entries), position] {
            if (const auto entries = list.lock()) {
                const auto destroyedLast = std::move(*position);
                entries->erase(position);
            }
        });
    }

    void notify(Args... args) const {
        const std::vector<std::weak_ptr<Callback>> snapshot(m_entries->begin(), m_entries->end());
        for (const auto& entry : snapshot) {
            if (const auto callback = entry.lock()) {
                (*callback)(args...);
            }
        }
    }

    bool isEmpty() const { return m_entries->empty(); }

private:
    using Entries = std::list<std::shared_ptr<Callback>>;
    std::shared_ptr<Entries> m_entries = std::make_shared<Entries>();
};

} // namespace veltora
