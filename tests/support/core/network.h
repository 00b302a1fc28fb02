// Real traffic on loopback: an origin server, upstream proxies and curl.
//
// Each upstream proxy connects onward from a loopback address of its own, and the origin answers with the address that
// it was reached from. So the body of an answer names the last hop, and that proxy's log the one before it.
#pragma once

#include "platform/child_process.h"
#include "platform/system_tools.h"
#include "sandbox_net/local_proxy.h"

#include <QTcpServer>
#include <QTemporaryDir>

namespace veltora::test {

using sandbox::freePort;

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

class UpstreamProxy : public sandbox::LocalProxy {
public:
    using LocalProxy::LocalProxy;

    /// Waits until the proxy has logged a client with this address.
    [[nodiscard]] bool sawClient(const QString& address);
};

/// The output is the body; an HTTP error counts as a failure.
Task<ToolResult> curl(const QStringList& arguments);

/// Fetches `url` through the proxy on `port`; `scheme` is "http" or "socks5h". Yields the body, or "(failed)".
QString fetchThrough(int port, const QString& url, const QString& scheme = "http");

} // namespace veltora::test
