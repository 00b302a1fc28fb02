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

/// The machine's own name, which the system's resolver answers with 127.0.0.1 as a line of the hosts file does, and
/// which no rule of names tells as local; empty where the system answers otherwise. A server of this file is reached
/// there too.
QString nameOfThisMachine();

} // namespace veltora::test
