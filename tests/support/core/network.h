// Real traffic on loopback: an origin server, upstream proxies and curl.
//
// Each upstream proxy connects onward from a loopback address of its own, and the origin answers with the address that
// it was reached from. So the body of an answer names the last hop, and that proxy's log the one before it.
#pragma once

#include "platform/child_process.h"
#include "platform/system_tools.h"

#include <QTcpServer>
#include <QTemporaryDir>

namespace veltora::test {

/// A port that nothing listens on, and that no other running test is given.
int freePort();

class OriginServer : public QObject {
public:
    OriginServer();

    /// What to answer for a path, in place of the client's address.
    QHash<QString, QByteArray> bodies;
    /// The heads of the requests so far.
    QStringList requests;

    int port() const { return m_server.serverPort(); }
    QString url(const QString& path = "/", const QString& host = "127.0.0.1") const;

private:
    QTcpServer m_server;
};

class UpstreamProxy {
public:
    enum class Kind { socks5, http };

    /// `outgoingAddress` is 127.0.0.2 or above. With a password, the user's name is "user".
    UpstreamProxy(Kind kind, const QString& outgoingAddress, const QString& password = {});

    int port() const { return m_port; }

    /// An entry of "proxies" as flow YAML. `more` adds fields: "dialer-proxy: Other".
    QString node(const QString& name, const QString& more = {}) const;

    /// Waits until the proxy has logged a client with this address.
    [[nodiscard]] bool sawClient(const QString& address);

private:
    Kind m_kind;
    QString m_password;
    int m_port = freePort();
    QTemporaryDir m_root;
    ChildProcess m_process;
    QString m_log;
};

/// The output is the body; an HTTP error counts as a failure.
Task<ToolResult> curl(const QStringList& arguments);

/// Fetches `url` through the proxy on `port`; `scheme` is "http" or "socks5h". Yields the body, or "(failed)".
QString fetchThrough(int port, const QString& url, const QString& scheme = "http");

} // namespace veltora::test
