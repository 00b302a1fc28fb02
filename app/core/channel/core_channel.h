// Pairs requests with their replies, and picks the events out of what the core sends.
#pragma once

#include "base/clock.h"
#include "base/completer.h"
#include "core/channel/messages.h"

#include <deque>

namespace veltora {

/// The stated error of an operation that the core did not answer.
inline const QString coreUnavailable = QStringLiteral("Core is unavailable");

inline constexpr Milliseconds connectLimit = 10s;
inline constexpr Milliseconds defaultReplyLimit = 180s;

/// Null when no reply came. Shared, because a reply can be too large to copy on the UI thread.
using Reply = std::shared_ptr<const ActionResult>;

class CoreChannel : public QObject {
public:
    CoreChannel(Clock& clock, std::function<void(const QByteArray&)> send,
                std::function<void(const CoreEvent&)> onEvent);
    ~CoreChannel() override { abandonRequests(); }

    /// Waits up to `connectLimit` for the channel to open, unless no core is on its way, then up to `replyLimit` for
    /// the reply.
    Task<Reply> invoke(ActionMethod method, json::value data = {}, Milliseconds replyLimit = defaultReplyLimit);

    bool isOpen() const { return m_opened.isCompleted() && !m_isEnded && !m_isWithoutCore; }
    void open();

    /// Ends the requests that were sent. Later ones wait for the channel to open again.
    void close();

    /// Closes, and ends the wait of later requests too, since no core will connect: its process has ended and no
    /// other is being started.
    void closeWithoutCore();

    /// A core is being started: requests wait for it again.
    void expectCore();

    /// Closes for good: no request waits any more.
    void end();

    /// Messages take effect in the order of these calls, although large ones are decoded on a worker thread.
    void receive(QByteArray message);

private:
    Task<> drainInbox();
    void deliver(const Reply& message);
    void abandonRequests();

    Clock& m_clock;
    std::function<void(const QByteArray&)> m_send;
    std::function<void(const CoreEvent&)> m_onEvent;
    Completer<> m_opened;
    bool m_isEnded = false;
    /// Set while `m_opened` is completed only to let the requests go.
    bool m_isWithoutCore = false;
    QHash<QString, Completer<Reply>> m_pending;
    std::deque<QByteArray> m_inbox;
    bool m_isDraining = false;
    /// Tells a message that was being decoded while the channel closed from those of the next core.
    int m_closeCount = 0;
};

} // namespace veltora
