// A clock that moves only when the test moves it.
#pragma once

#include "base/clock.h"

#include <map>

namespace veltora::test {

class ManualClock final : public Clock {
public:
    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    Subscription after(Milliseconds wait, std::function<void()> action) override;

    /// Fires the timers that fall due, in order, and lets the event loop run after each.
    void advance(Milliseconds span);

    /// Sets the wall clock without firing anything.
    void setNow(const QDateTime& time) { m_start = time.addMSecs(-m_elapsed.count()); }

    /// Whether a timer falls due in exactly `wait`: the way to wait for the program to arm one.
    bool hasTimerIn(Milliseconds wait) const;

    /// Moves on by `span` only when a timer falls due by then. A test that polls a condition uses it in place of
    /// `advance`, so that its turns do not run out the time limits of what a child process is doing meanwhile.
    void advanceToDue(Milliseconds span);

private:
    /// The due time, then the order of arming.
    using Timers = std::map<std::pair<Milliseconds, int>, std::function<void()>>;

    QDateTime m_start{QDate(2025, 3, 1), QTime(14, 5, 9)};
    Milliseconds m_elapsed{0};
    int m_armedCount = 0;
    std::shared_ptr<Timers> m_timers = std::make_shared<Timers>();
};

} // namespace veltora::test
