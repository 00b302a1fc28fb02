#include "support/core/network.h"

#include "base/files.h"
#include "support/waiting.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUdpSocket>

namespace veltora::test {
namespace {

bool isListening(int port) {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    return probe.waitForConnected();
}

} // namespace

int freePort() {
    while (true) {
        // Below the ports that the system hands out itself. The UDP port of the same number marks it as taken for as
        // long as this process lives.
        const int port = QRandomGenerator::system()->bounded(12'000, 32'000);
        auto mark = std::make_unique<QUdpSocket>(QCoreApplication::instance());
        if (mark->bind(QHostAddress::LocalHost, port, QUdpSocket::DontShareAddress) &&
            QTcpServer().listen(QHostAddress::LocalHost, port)) {
            return mark.release()->localPort();
        }
    }
}

OriginServer::OriginServer() {
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        QTcpSocket* client = m_server.nextPendingConnection();
        connect(client, &QTcpSocket::readyRead, this, [this, client] {
            if (!client->peek(client->bytesAvailable()).contains("\r\n\r\n")) {
                return;
            }
            requests << QString::fromUtf8(client->readAll());
            const QByteArray body =
                bodies.value(requests.last().section(' ', 1, 1), client->peerAddress().toString().toUtf8());
            client->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                          "\r\n\r\n" + body);
            client->disconnectFromHost();
        });
    });
}

QString OriginServer::url(const QString& path, const QString& host) const {
    return "http://" + host + ':' + QString::number(port()) + path;
}

UpstreamProxy::UpstreamProxy(Kind kind, const QString& outgoingAddress, const QString& password)
    : m_kind(kind), m_password(password) {
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    const QString port = QString::number(m_port);
    if (kind == Kind::socks5) {
        const auto credentials = password.isEmpty() ? QStringList() : QStringList{"-u", "user", "-P", password};
        m_process.start("microsocks", QStringList{"-i", "127.0.0.1", "-p", port, "-b", outgoingAddress} + credentials);
    } else {
        const QString config = "Listen 127.0.0.1\nLogLevel Connect\nPort " + port + "\nBind " + outgoingAddress + '\n' +
                               (password.isEmpty() ? QString() : "BasicAuth user " + password + '\n');
        writeFileCreating(m_root.filePath("tinyproxy.conf"), config.toUtf8());
        m_process.start("tinyproxy", {"-d", "-c", m_root.filePath("tinyproxy.conf")});
    }
    if (!waitUntil([this] { return isListening(m_port); })) {
        throw Error(m_process.program() + " did not start: " + m_process.readAll());
    }
}

QString UpstreamProxy::node(const QString& name, const QString& more) const {
    const QString credentials = m_password.isEmpty() ? QString() : "username: user, password: '" + m_password + "', ";
    return QString("{name: '%1', type: %2, server: 127.0.0.1, port: %3, %4%5}")
        .arg(name, m_kind == Kind::http ? "http" : "socks5", QString::number(m_port), credentials, more);
}

bool UpstreamProxy::sawClient(const QString& address) {
    return waitUntil([&] { return (m_log += m_process.readAll()).contains(address); });
}

Task<ToolResult> curl(const QStringList& arguments) {
    // The first option keeps the user's own curl settings out.
    const QStringList options{"--disable", "--silent", "--show-error", "--fail", "--max-time", "25"};
    return runProgram(QCoreApplication::instance(), "curl", options + arguments);
}

QString fetchThrough(int port, const QString& url, const QString& scheme) {
    const ToolResult result = await(curl({"--proxy", scheme + "://127.0.0.1:" + QString::number(port), url}));
    return result.succeeded() ? result.output : "(failed)";
}

} // namespace veltora::test
