/*
 * Keeps armed timers in a map sorted by due time and then by arming order, and runs them only when
 * a test moves the elapsed time.
 */
#include "support/manual_clock.h"

#include "support/waiting.h"

namespace veltora::test {

Subscription ManualClock::after(Milliseconds wait, std::function<void()> action) {
    const Timers::key_type key{m_elapsed + wait, ++m_armedCount};
    m_timers->emplace(key, std::move(action));
    return Subscription([weakTimers = std::weak_ptr(m_timers), key] {
        if (const auto timers = weakTimers.lock()) {
            // Taking the node out first lets whatever the action captured cancel other timers as
            // it dies. A timer that has fired is no longer in the map.
            const auto destroyedLast = timers->extract(key);
        }
    });
}

void ManualClock::advance(Milliseconds span) {
    const Milliseconds end = m_elapsed + span;
    processPendingEvents();
    while (!m_timers->empty() && m_timers->begin()->first.first <= end) {
        const auto timer = m_timers->extract(m_timers->begin());
        // Time stands at the due moment while the action runs: in `advance(10)`, a timer due at 3
        // that arms another for 4 sees it fire at 7.
        m_elapsed = timer.key().first;
        timer.mapped()();
        processPendingEvents();
    }
    m_elapsed = end;
}

void ManualClock::advanceToDue(Milliseconds span) {
    if (!m_timers->empty() && m_timers->begin()->first.first <= m_elapsed + span) {
        advance(span);
    } else {
        processPendingEvents();
    }
}

bool ManualClock::hasTimerIn(Milliseconds wait) const {
    return std::ranges::any_of(*m_timers, [&](const auto& timer) { return timer.first.first == m_elapsed + wait; });
}

} // namespace veltora::test
