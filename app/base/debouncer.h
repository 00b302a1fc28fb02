// The keyed timers that keep bursts of activity cheap.
#pragma once

#include "base/clock.h"
#include "base/enums.h"

#include <map>
#include <variant>

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(FunctionTag, updateConfig, updateGroups, applyProfile, savePreferences, changeProxy, checkIp,
                        updateDelay, autoLaunch, renderPause, logs, requests, loadedProvider, suspend)

/// One of the program's tasks, or a text that names a screen's own.
using TimerKey = std::variant<FunctionTag, QString>;

inline constexpr Milliseconds defaultQuietTime = 600ms;

/// Runs the last action of a burst, once its key has been quiet for a while.
class Debouncer {
public:
    explicit Debouncer(Clock& clock) : m_clock(clock) {}

    void debounce(const TimerKey& key, std::function<void()> action, Milliseconds wait = defaultQuietTime);

    /// Drops the pending action, and tells whether there was one.
    bool cancel(const TimerKey& key);

private:
    Clock& m_clock;
    std::map<TimerKey, Subscription> m_timers;
};

/// Lets the first action under a key win, and ignores the others until its window has passed.
class Throttler {
public:
    enum class Edge { leading, trailing };

    explicit Throttler(Clock& clock) : m_clock(clock) {}

    /// Tells whether the call was ignored.
    bool throttle(const TimerKey& key, std::function<void()> action, Milliseconds window = defaultQuietTime,
                  Edge edge = Edge::trailing);

    void cancelRenderPause();

private:
    Clock& m_clock;
    std::map<TimerKey, Subscription> m_timers;
};

} // namespace veltora
