// The handle by which requests are given up.
#pragma once

#include "base/subscription.h"

#include <QString>

#include <optional>

namespace veltora {

/// Copies share their state: keep one, and put another into any number of requests.
class CancelToken {
public:
    /// `reason` becomes the text of the requests' error. Only the first call counts.
    void cancel(const QString& reason = "The request was cancelled") const {
        if (!m_state->reason) {
            m_state->reason = reason;
            m_state->listeners.notify();
        }
    }

    /// None until the token is cancelled.
    const std::optional<QString>& reason() const { return m_state->reason; }

    Subscription onCancel(std::function<void()> callback) const { return m_state->listeners.add(std::move(callback)); }

private:
    struct State {
        std::optional<QString> reason;
        Listeners<> listeners;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace veltora
