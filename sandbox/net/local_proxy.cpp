/*
 * Runs microsocks or tinyproxy as a child process on a loopback port and describes it as a proxy
 * node. The constructor builds the command, starts it under the `keeper` script and polls the port
 * until it accepts a connection. The destructor closes the script's input, which ends the proxy.
 */
#include "sandbox_net/local_proxy.h"

#include "base/error.h"
#include "base/files.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

namespace veltora::sandbox {
namespace {

/// Runs its arguments until its input closes, which it does even when this process is killed.
constexpr const char* keeper = R"(trap '' INT TERM HUP; "$@" & read -r line; kill -9 $!; wait)";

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
        // The application object owns the socket once it is released below. After a failed try it
        // is deleted here and another port is drawn.
        auto mark = std::make_unique<QUdpSocket>(QCoreApplication::instance());
        // The TCP server is a temporary that closes with this condition, which leaves the port to
        // the proxy.
        if (mark->bind(QHostAddress::LocalHost, port, QUdpSocket::DontShareAddress) &&
            QTcpServer().listen(QHostAddress::LocalHost, port)) {
            return mark.release()->localPort();
        }
    }
}

LocalProxy::LocalProxy(Kind kind, const QString& outgoingAddress, const QString& password)
    : m_kind(kind), m_password(password) {
    const QStringList command = prepareCommand(outgoingAddress);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // The extra "sh" becomes `$0`, so that `"$@"` in the script is the command alone.
    m_process.start("/bin/sh", QStringList{"-c", keeper, "sh"} + command);
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    while (!isListening(m_port)) {
        if (deadline.hasExpired()) {
            throw Error(command.first() + " did not start: " + log());
        }
        // Paces the loop, by 2 ms at most, and takes in output for `log`.
        m_process.waitForReadyRead(2);
    }
}

LocalProxy::~LocalProxy() {
    // Ends the script's `read`, after which it kills the proxy and waits for it.
    m_process.closeWriteChannel();
    m_process.waitForFinished();
}

QStringList LocalProxy::prepareCommand(const QString& outgoingAddress) const {
    const QString port = QString::number(m_port);
    if (m_kind == Kind::socks5) {
        return QStringList{"microsocks", "-i", "127.0.0.1", "-p", port} +
               (outgoingAddress.isEmpty() ? QStringList() : QStringList{"-b", outgoingAddress}) +
               (m_password.isEmpty() ? QStringList() : QStringList{"-u", "user", "-P", m_password});
    }
    const QString config = "Listen 127.0.0.1\nLogLevel Connect\nPort " + port + '\n' +
                           (outgoingAddress.isEmpty() ? QString() : "Bind " + outgoingAddress + '\n') +
                           (m_password.isEmpty() ? QString() : "BasicAuth user " + m_password + '\n');
    const QString path = m_root.filePath("tinyproxy.conf");
    writeFileCreating(path, config.toUtf8());
    // `-d` keeps tinyproxy in the foreground, so that `$!` in the script is the process to kill.
    return {"tinyproxy", "-d", "-c", path};
}

QString LocalProxy::node(const QString& name, const QString& more) const {
    const QString credentials = m_password.isEmpty() ? QString() : "username: user, password: '" + m_password + "', ";
    // One call with all the texts fills the places at once, so a "%2" within a name stays as it
    // is.
    return QString("{name: '%1', type: %2, server: 127.0.0.1, port: %3, %4%5}")
        .arg(name, m_kind == Kind::http ? "http" : "socks5", QString::number(m_port), credentials, more);
}

} // namespace veltora::sandbox
