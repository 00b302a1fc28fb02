// The time and the timers. Everything that waits or asks the time takes a `Clock`, so that tests can set it.
#pragma once

#include "base/subscription.h"
#include "base/task.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>

namespace veltora {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

class Clock {
public:
    virtual ~Clock() = default;

    /// The local wall-clock time.
    virtual QDateTime now() const = 0;

    /// Runs `action` once on the UI thread after `wait`, unless the subscription is dropped first.
    virtual Subscription after(Milliseconds wait, std::function<void()> action) = 0;

    /// Runs `action` every `period` until the subscription is dropped.
    Subscription every(Milliseconds period, std::function<void()> action);

    /// Completes after `wait`.
    Task<> delay(Milliseconds wait);

private:
    /// Holds the timers of running delays, which are cancelled with the clock.
    std::list<Subscription> m_delays;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    Subscription after(Milliseconds wait, std::function<void()> action) override;
};

} // namespace veltora
