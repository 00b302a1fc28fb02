// Links that the system hands to the program: on its command line, as an event, or by way of a second copy.
#pragma once

#include "base/app_paths.h"
#include "base/clock.h"

#include <QLocalServer>
#include <QUrl>

namespace veltora {

/// The link schemes that the program answers to.
const QStringList& deepLinkSchemes();

/// No subscription address comes near it. A longer link is refused before it is parsed or shown.
inline constexpr qsizetype longestDeepLink = 8 * 1024;

/// The link that the program takes from an argument, an event or a line of another copy; none for one of another
/// scheme, or longer than `longestDeepLink`.
std::optional<QUrl> acceptedDeepLink(const QUrl& link);

class DeepLinks : public QObject {
public:
    /// Takes a link that is the only argument, and from now on those that arrive as events.
    DeepLinks(const AppPaths& paths, Clock& clock, const QStringList& arguments);

    /// For the copy that holds the single-instance lock: accepts the links of later copies, one line from each
    /// connection, from a few connections at a time. A failure is logged.
    void acceptFromOtherCopies();

    /// For a copy that does not: hands its links over, waiting a little for a copy that is still starting. Fails when
    /// nobody takes them.
    Task<> forwardToRunningCopy(Clock* clock);

    /// Links that came while nobody listened are delivered at once.
    Subscription listen(std::function<void(QUrl)> onLink);

    /// Those that have come and were not delivered yet, oldest first.
    const QList<QUrl>& unheard() const { return m_unheard; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void accept(QLocalSocket* copy);
    void readFrom(QLocalSocket* copy);
    void receive(const QUrl& link);

    QString m_socketPath;
    Clock& m_clock;
    /// Each with the timer that ends it when it stays silent. Goes after the server, whose sockets leave it.
    std::map<QLocalSocket*, Subscription> m_connections;
    QLocalServer m_server;
    QList<QUrl> m_unheard;
    Listeners<QUrl> m_listeners;
};

} // namespace veltora
