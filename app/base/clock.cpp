/*
 * Builds repetition and awaitable delays on the single-shot `after`, which `SystemClock`
 * implements with a `QTimer`. The returned subscription owns the timer or the repeater, so keeping
 * it is what keeps them running.
 */
#include "base/clock.h"

#include "base/completer.h"

#include <QTimer>

namespace veltora {
namespace {

struct Repeater : std::enable_shared_from_this<Repeater> {
    Repeater(Clock& clock, Milliseconds period, std::function<void()> action)
        : clock(clock), period(period), action(std::move(action)) {}

    void arm() {
        // The callback holds a bare `this`, because a shared pointer in the repeater's own timer
        // would be a cycle.
        timer = clock.after(period, [this] {
            const auto self = shared_from_this(); // The action may end the repetition.
            // Armed before the action runs, so that an action that cancels the repetition stops
            // the new timer too.
            arm();
            action();
        });
    }

    Clock& clock;
    Milliseconds period;
    std::function<void()> action;
    Subscription timer;
};

} // namespace

Subscription Clock::every(Milliseconds period, std::function<void()> action) {
    const auto repeater = std::make_shared<Repeater>(*this, period, std::move(action));
    repeater->arm();
    return Subscription([repeater] { repeater->timer.cancel(); });
}

Task<> Clock::delay(Milliseconds wait) {
    const Completer<> elapsed;
    // The callback keeps this iterator to erase its own entry; in a list it stays valid while
    // other delays come and go.
    const auto timer = m_delays.emplace(m_delays.end());
    *timer = after(wait, [this, timer, elapsed] {
        elapsed.complete();
        m_delays.erase(timer);
    });
    return elapsed.task();
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

Subscription SystemClock::after(Milliseconds wait, std::function<void()> action) {
    const auto timer = std::make_shared<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // The action runs from a local, because it may drop the subscription and with it the timer.
    timer->callOnTimeout([action = std::move(action)]() mutable { std::exchange(action, {})(); });
    timer->start(wait);
    return Subscription([timer] { timer->stop(); });
}

} // namespace veltora
