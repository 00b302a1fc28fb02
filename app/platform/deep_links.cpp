#include "platform/deep_links.h"

#include "base/async.h"
#include "base/log.h"

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QLocalSocket>

namespace veltora {

namespace {

/// A copy writes its line as soon as it is connected.
constexpr Milliseconds idleLimit = 5s;
/// Copies that start together are few; more connections than these are somebody else's.
constexpr std::size_t mostConnections = 8;
/// For about three seconds: the first copy may still be starting, or all its connections may be taken for a while.
constexpr int forwardAttempts = 30;
constexpr Milliseconds forwardPause = 100ms;
constexpr Milliseconds forwardLimit = 5s;

/// What the running copy answers once it has read a link.
const QByteArray takenReply = "taken\n";

/// Whether the running copy took the line. One that has too many connections, or that goes, lets a connection go
/// unread; the bytes written tell nothing.
Task<bool> handOver(QObject* owner, QString socketPath, QByteArray line) {
    const Completer<bool> taken;
    auto* socket = new QLocalSocket(owner);
    const auto settle = [socket, taken](bool isTaken) {
        taken.complete(isTaken);
        socket->deleteLater();
    };
    QObject::connect(socket, &QLocalSocket::connected, [socket, line] { socket->write(line + '\n'); });
    QObject::connect(socket, &QLocalSocket::readyRead, [socket, settle] {
        if (socket->canReadLine()) {
            settle(socket->readLine() == takenReply);
        }
    });
    QObject::connect(socket, &QLocalSocket::errorOccurred, [settle] { settle(false); });
    QObject::connect(socket, &QLocalSocket::disconnected, [settle] { settle(false); });
    socket->connectToServer(socketPath);
    return taken.task();
}

void end(QLocalSocket* copy) {
    copy->abort();
    copy->deleteLater();
}

} // namespace

const QStringList& deepLinkSchemes() {
    static const QStringList schemes{"clash", "clashmeta", "pelorin"};
    return schemes;
}

DeepLinks::DeepLinks(const AppPaths& paths, Clock& clock, const QStringList& arguments)
    : m_socketPath(paths.socketPath("links")), m_clock(clock) {
    if (arguments.size() == 1 && arguments.first().size() <= longestDeepLink) {
        receive(QUrl(arguments.first()));
    }
    QCoreApplication::instance()->installEventFilter(this);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* copy = m_server.nextPendingConnection()) {
            accept(copy);
        }
    });
}

void DeepLinks::acceptFromOtherCopies() {
    QLocalServer::removeServer(m_socketPath); // A copy that was killed leaves its socket behind.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_socketPath)) {
        writeLog("Links cannot reach the running program: " + m_server.errorString(), LogLevel::warning);
    }
}

Task<> DeepLinks::forwardToRunningCopy(Clock* clock) {
    for (const QUrl& link : std::exchange(m_unheard, {})) {
        const auto send = [this, clock, link] {
            return withTimeout(*clock, forwardLimit, handOver(this, m_socketPath, link.toEncoded()));
        };
        if (!co_await retryAsync(this, clock, forwardAttempts, std::logical_not(), send, forwardPause)) {
            throw Error("The running program did not take the link");
        }
    }
}

Subscription DeepLinks::listen(std::function<void(QUrl)> onLink) {
    for (const QUrl& link : std::exchange(m_unheard, {})) {
        onLink(link);
    }
    return m_listeners.add(std::move(onLink));
}

bool DeepLinks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FileOpen && watched == QCoreApplication::instance()) {
        receive(static_cast<QFileOpenEvent*>(event)->url());
    }
    return false;
}

void DeepLinks::accept(QLocalSocket* copy) {
    if (m_connections.size() >= mostConnections) {
        end(copy);
        return;
    }
    // The buffer stops at one line of the longest link, so a longer one is refused unread.
    copy->setReadBufferSize(longestDeepLink + 2);
    m_connections[copy] = m_clock.after(idleLimit, [copy] { end(copy); });
    connect(copy, &QObject::destroyed, this, [this, copy] { m_connections.erase(copy); });
    connect(copy, &QLocalSocket::disconnected, copy, &QObject::deleteLater);
    connect(copy, &QLocalSocket::readyRead, this, [this, copy] { readFrom(copy); });
}

void DeepLinks::readFrom(QLocalSocket* copy) {
    if (copy->state() != QLocalSocket::ConnectedState) {
        return; // Its line has been taken.
    }
    if (copy->canReadLine()) {
        const QByteArray line = copy->readLine().trimmed();
        copy->write(takenReply);
        copy->disconnectFromServer();
        receive(QUrl::fromEncoded(line));
    } else if (copy->bytesAvailable() > longestDeepLink + 1) {
        end(copy);
    }
}

std::optional<QUrl> acceptedDeepLink(const QUrl& link) {
    if (!link.isValid() || !deepLinkSchemes().contains(link.scheme())) {
        return std::nullopt;
    }
    if (link.toEncoded().size() > longestDeepLink) {
        writeLog("A link too long for a subscription address was refused", LogLevel::warning);
        return std::nullopt;
    }
    return link;
}

void DeepLinks::receive(const QUrl& link) {
    const std::optional<QUrl> accepted = acceptedDeepLink(link);
    if (!accepted) {
        return;
    }
    if (m_listeners.isEmpty()) {
        m_unheard.append(*accepted);
    } else {
        m_listeners.notify(*accepted);
    }
}

} // namespace veltora
