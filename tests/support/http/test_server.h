// Loopback servers that do what the test tells them: answer, stall, cut off or refuse.
#pragma once

#include "sandbox_net/loopback_server.h"
#include "support/http/test_certificate.h"

namespace veltora::test {

using sandbox::ReceivedRequest;
using sandbox::Tls;
using TestResponse = sandbox::ServerResponse;
using TestServer = sandbox::LoopbackServer;

/// Lets clients in and then neither reads nor writes. Over https that is a connection which never comes about.
class SilentServer {
public:
    SilentServer();
    QUrl url(const QString& scheme = "https") const;

private:
    QTcpServer m_listener;
};

/// An address at which nobody listens.
QUrl refusingUrl(const QString& scheme = "http");

} // namespace veltora::test
