// The check that tells a slow but steady answer from one that trickles in to hold the program.
#pragma once

#include <QtGlobal>

#include <deque>
#include <optional>

namespace veltora {

/// From the first byte of an answer on, at least `lowestRate` bytes a second must come over every span of `window`
/// milliseconds. Times are milliseconds on any clock that does not go back.
class RateWindow {
public:
    static constexpr qint64 lowestRate = 1024;

    explicit RateWindow(qint64 window) : m_window(window), m_needed(lowestRate * window / 1000) {}

    /// Opens the window at the first byte, which may come before any byte can be counted: a line counts only once it
    /// is whole.
    void begin(qint64 at);
    void arrive(qint64 at, qint64 count);

    /// When the answer falls short unless more comes; none before it has begun.
    std::optional<qint64> dueAt() const;

private:
    struct Arrival {
        qint64 at;
        qint64 total;
    };

    qint64 m_window;
    qint64 m_needed;
    std::optional<qint64> m_begun;
    qint64 m_received = 0;
    /// Only the arrivals since the last `m_needed` bytes can still decide when the answer falls short.
    std::deque<Arrival> m_arrivals;
};

} // namespace veltora
