/*
 * Keeps one clock subscription per key, and its presence in the map marks a pending action or an
 * open window.
 */
#include "base/debouncer.h"

namespace veltora {

void Debouncer::debounce(const TimerKey& key, std::function<void()> action, Milliseconds wait) {
    m_timers[key] = m_clock.after(wait, [this, key, action = std::move(action)] {
        // Erased first, so that an action that debounces its own key again keeps its new timer.
        m_timers.erase(key);
        action();
    });
}

bool Debouncer::cancel(const TimerKey& key) {
    return m_timers.erase(key) > 0;
}

bool Throttler::throttle(const TimerKey& key, std::function<void()> action, Milliseconds window, Edge edge) {
    if (m_timers.contains(key)) {
        return true;
    }
    m_timers[key] = m_clock.after(window, [this, key, action, edge] {
        if (edge == Edge::trailing) {
            // The key is still held here, so a call under it from the action is ignored.
            action();
        }
        m_timers.erase(key);
    });
    if (edge == Edge::leading) {
        action();
    }
    return false;
}

void Throttler::cancelRenderPause() {
    m_timers.erase(FunctionTag::renderPause);
}

} // namespace veltora
