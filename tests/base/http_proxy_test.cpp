// The client against proxies of every scheme, each a loopback listener that records the bytes that reached it.
#include "base/http/http_client.h"
#include "support/http/test_server.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

constexpr const char* secret = "secret";
/// "user:secret" as a Basic authorisation carries it.
constexpr const char* basicCredentials = "dXNlcjpzZWNyZXQ=";

auto setVariable(const char* name, const QString& value) {
    qputenv(name, value.toUtf8());
    return qScopeGuard([name] { qunsetenv(name); });
}

/// Keeps every byte that clients send it, as they arrive on the line. With a `target` it hands each connection on to
/// it unchanged; without one, `answer` is told what a connection has sent so far and gives what to send back.
class RecordingListener : public QObject {
public:
    explicit RecordingListener(std::optional<quint16> target = std::nullopt) : m_target(target) {
        connect(&m_listener, &QTcpServer::pendingConnectionAvailable, this,
                [this] { serve(m_listener.nextPendingConnection()); });
        sandbox::listenOnLoopback(m_listener);
    }

    quint16 port() const { return m_listener.serverPort(); }

    std::function<QByteArray(const QByteArray& sent)> answer = [](const QByteArray&) { return QByteArray(); };
    QByteArray received;

private:
    void serve(QTcpSocket* client) {
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        QTcpSocket* onward = nullptr;
        if (m_target) {
            onward = new QTcpSocket(client);
            onward->connectToHost(QHostAddress::LocalHost, *m_target);
            connect(onward, &QTcpSocket::readyRead, client, [client, onward] { client->write(onward->readAll()); });
            connect(onward, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        }
        connect(client, &QTcpSocket::readyRead, this, [this, client, onward, sent = QByteArray()]() mutable {
            const QByteArray bytes = client->readAll();
            received += bytes;
            sent += bytes;
            if (onward != nullptr) {
                onward->write(bytes);
            } else if (const QByteArray reply = answer(sent); !reply.isEmpty()) {
                client->write(reply);
            }
        });
    }

    std::optional<quint16> m_target;
    QTcpServer m_listener;
};

/// The body, or what went wrong.
QString outcomeOf(Task<HttpResponse> request) {
    try {
        return QString::fromUtf8(await(std::move(request)).body);
    } catch (const std::exception& error) {
        return QString("failed: ") + error.what();
    }
}

/// The failure's name, or "success".
QString failureNameOf(Task<HttpResponse> request) {
    try {
        await(std::move(request));
        return "success";
    } catch (const HttpError& error) {
        return nameOf(error.failure);
    }
}

TEST(HttpProxies, AnHttpsProxyIsSpokenToOverTlsThatCarriesItsPassword) {
    TestServer proxy(Tls::on);
    proxy.fallback = [](const ReceivedRequest& request) { request.answer({.body = "proxied"}); };
    RecordingListener line(proxy.port());
    const QString address = QString("https://user:%1@127.0.0.1:%2").arg(secret).arg(line.port());
    const auto forHttp = setVariable("http_proxy", address);
    const auto forHttps = setVariable("https_proxy", address);
    ManualClock clock;
    HttpClient client(clock, {}, proxyFromEnvironment);
    const auto inTheClear = [&](const char* what) {
        EXPECT_FALSE(line.received.contains(secret)) << what;
        EXPECT_FALSE(line.received.contains(basicCredentials)) << what;
        EXPECT_FALSE(line.received.contains("Proxy-Authorization")) << what;
    };

    // A proxy whose certificate the program does not trust hears nothing of the request.
    EXPECT_EQ(failureNameOf(client.get(QUrl("http://192.0.2.1/"))), "proxyCertificateUntrusted");
    EXPECT_TRUE(proxy.requests.isEmpty());
    ASSERT_FALSE(line.received.isEmpty());
    inTheClear("untrusted");

    // Trusted as a server is, it takes the request, the password and a tunnel's request inside TLS.
    const auto trust = trustTestCertificate();
    line.received.clear();
    EXPECT_EQ(outcomeOf(client.get(QUrl("http://192.0.2.1/"))), "proxied");
    outcomeOf(client.get(QUrl("https://192.0.2.1/")));
    ASSERT_EQ(proxy.requests.size(), 2);
    EXPECT_EQ(proxy.requests[0].target, "http://192.0.2.1/");
    EXPECT_EQ(proxy.requests[1].method, "CONNECT");
    for (const ReceivedRequest& request : proxy.requests) {
        EXPECT_EQ(request.headers.value("Proxy-Authorization"), QString("Basic ") + basicCredentials)
            << qPrintable(request.method);
    }
    // A TLS record, a handshake, opens each connection.
    EXPECT_TRUE(line.received.startsWith("\x16\x03"));
    inTheClear("trusted");
}

TEST(HttpProxies, ANameThatTheSystemResolvesToThisMachineLeadsThereThroughAProxyToo) {
    const QString here = nameOfThisMachine();
    ASSERT_FALSE(here.isEmpty()) << "the system's resolver does not answer the machine's name with 127.0.0.1";
    TestServer proxy;
    proxy.fallback = [](const ReceivedRequest& request) { request.answer({.body = "proxied"}); };
    proxy.on("/away", [here](const ReceivedRequest& request) {
        request.answer({.status = 302, .headers = {{"Location", "http://" + here + "/picture"}}});
    });
    ManualClock clock;
    HttpClient proxied(clock, {},
                       [&proxy](const QUrl&) { return ProxyServer{.host = "127.0.0.1", .port = proxy.port()}; });
    const HttpOptions outside{.reachesLocalAddresses = false};

    // Content from outside that names it is refused before the proxy is asked, as the target of a redirect too.
    for (const QString& host : {here, here.toUpper(), here + '.', here + ":8080"}) {
        proxy.requests.clear();
        EXPECT_EQ(failureNameOf(proxied.get(QUrl("http://" + host + "/picture"), outside)), "localAddress")
            << qPrintable(host);
        EXPECT_TRUE(proxy.requests.isEmpty()) << qPrintable(host);
    }
    proxy.requests.clear();
    EXPECT_EQ(failureNameOf(proxied.get(QUrl("http://192.0.2.1/away"), outside)), "localAddress");
    EXPECT_EQ(proxy.requests.size(), 1);

    // A server there, such as the panel, answers from this machine wherever the answer came through.
    EXPECT_TRUE(await(proxied.get(QUrl("http://" + here + "/"))).isFromLocalAddress);
    EXPECT_FALSE(await(proxied.get(QUrl("http://192.0.2.1/"))).isFromLocalAddress);
    // Direct, the address connected to decides, as before.
    const QUrl direct("http://" + here + ':' + QString::number(proxy.port()) + "/picture");
    EXPECT_EQ(failureNameOf(HttpClient(clock).get(direct, outside)), "localAddress");
    EXPECT_TRUE(await(HttpClient(clock).get(direct)).isFromLocalAddress);
}

/// What a SOCKS proxy answers to what it has read: SOCKS4 grants a whole request, after which the line carries HTTP;
/// SOCKS5 takes none of the ways to authenticate that a greeting offers.
QByteArray socksAnswer(const QByteArray& sent) {
    if (sent.startsWith('\x05')) {
        return QByteArray("\x05\xff", 2);
    }
    // SOCKS4A names the host after the user, behind an address of 0.0.0.x.
    const bool namesHost = sent.size() >= 8 && sent.mid(4, 3) == QByteArray(3, '\0') && sent.at(7) != '\0';
    const qsizetype userEnd = sent.indexOf('\0', 8);
    const qsizetype requestEnd = namesHost && userEnd >= 0 ? sent.indexOf('\0', userEnd + 1) : userEnd;
    if (requestEnd >= 0 && sent.size() == requestEnd + 1) {
        return QByteArray("\x00\x5a\x00\x00\x00\x00\x00\x00", 8);
    }
    return sent.endsWith("\r\n\r\n") ? "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 5\r\n\r\nsocks" : "";
}

TEST(HttpProxies, EachSchemeIsSpokenInItsOwnProtocolAndAnUnknownOneIsRefusedByName) {
    struct Case {
        QString scheme;
        /// The first bytes of the handshake; for SOCKS4, the version, the command, the port (8) and what follows.
        QByteArray greeting;
        QByteArray body;
    };
    const QByteArray socks4Request("\x04\x01\x00\x08", 4);
    const QList<Case> cases{
        // The program looks the name up: the proxy is handed 127.0.0.1.
        {"socks4", socks4Request + QByteArray("\x7f\x00\x00\x01", 4) + "user" + '\0', "socks"},
        // The proxy looks it up: an address of 0.0.0.x, then the name.
        {"socks4a", socks4Request + QByteArray("\x00\x00\x00\x01", 4) + "user" + '\0' + "localhost" + '\0', "socks"},
        // SOCKS5's greeting, which offers ways to authenticate.
        {"socks5", "\x05", {}},
        {"socks", "\x05", {}},
    };
    ManualClock clock;
    HttpClient client(clock, {.connectTimeout = 5s}, proxyFromEnvironment);
    for (const auto& [scheme, greeting, body] : cases) {
        RecordingListener proxy;
        proxy.answer = socksAnswer;
        const auto variable =
            setVariable("http_proxy", QString("%1://user:%2@127.0.0.1:%3").arg(scheme, secret).arg(proxy.port()));
        const QUrl url("http://localhost:8/");
        const QString outcome = outcomeOf(client.get(url));
        if (!body.isEmpty()) {
            EXPECT_EQ(outcome, body) << qPrintable(scheme);
        }
        EXPECT_TRUE(proxy.received.startsWith(greeting))
            << qPrintable(scheme) << ": " << proxy.received.toHex(' ').toStdString();
        // SOCKS4 has a user but no password; SOCKS5 sends it only once the proxy asks.
        EXPECT_FALSE(proxy.received.contains(secret)) << qPrintable(scheme);
    }

    for (const char* scheme : {"quic", "ftp", "socks6"}) {
        RecordingListener proxy;
        proxy.answer = [](const QByteArray&) { return "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n"; };
        const auto variable =
            setVariable("http_proxy", QString("%1://user:%2@127.0.0.1:%3").arg(scheme, secret).arg(proxy.port()));
        EXPECT_EQ(failureNameOf(client.get(QUrl("http://localhost:8/"))), "proxyUnsupported") << scheme;
        EXPECT_THAT(outcomeOf(client.get(QUrl("http://localhost:8/"))), HasText(QString(" %1 ").arg(scheme)));
        processPendingEvents();
        EXPECT_TRUE(proxy.received.isEmpty()) << scheme;
    }
}

} // namespace
} // namespace veltora::test
