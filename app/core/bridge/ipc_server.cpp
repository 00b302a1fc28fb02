#include "core/bridge/ipc_server.h"

#include "base/log.h"
#include "core/bridge/framing.h"
#include "core/bridge/native_bridge.h"

#include <QFile>
#include <QLocalSocket>
#include <QRandomGenerator>

#include <array>

namespace veltora {
namespace {

QString newSocketPath() {
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->generate(random.begin(), random.end());
    const QByteArray bytes(reinterpret_cast<const char*>(random.data()), sizeof random);
    // Not the user's temporary directory: on macOS its path is too long for a socket.
    return "/tmp/veltoraSocket_" + QString::fromLatin1(bytes.toHex()) + ".sock";
}

} // namespace

IpcServer::IpcServer(std::function<void(const Frame&)> onFrame) : m_onFrame(std::move(onFrame)) {
    // With this option the socket is made in a private directory and moved into place, so it is never open to others.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &IpcServer::accept);
}

IpcServer::~IpcServer() {
    stop();
}

void IpcServer::start() {
    // The system clears old files out of /tmp, also under a program that has been running for days.
    if (m_server.isListening() && QFile::exists(socketPath())) {
        return;
    }
    m_server.close();
    if (!m_server.listen(newSocketPath())) {
        throw Error("Cannot open the core's socket: " + m_server.errorString());
    }
    QFile::setPermissions(socketPath(), QFile::ReadOwner | QFile::WriteOwner);
    m_onFrame({.type = FrameType::ready});
}

void IpcServer::stop() {
    dropPeer();
    m_server.close();
}

void IpcServer::dropPeer() {
    m_expectedPeer.reset();
    if (auto* peer = std::exchange(m_peer, nullptr)) {
        peer->disconnect(this);
        peer->abort();
        peer->deleteLater();
    }
}

void IpcServer::send(const QByteArray& message) {
    if (m_peer != nullptr) {
        writeMessage(*m_peer, message);
    }
}

void IpcServer::deliverArrived() {
    if (m_peer != nullptr) {
        m_peer->waitForReadyRead(0);
    }
}

void IpcServer::accept() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        if (!m_expectedPeer || peerProcessId(static_cast<int>(socket->socketDescriptor())) != m_expectedPeer) {
            writeLog("Refused a connection to the core's socket from another process", LogLevel::warning);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_expectedPeer.reset();
        m_peer = socket;
        connect(socket, &QLocalSocket::readyRead, this, &IpcServer::readMessages);
        connect(socket, &QLocalSocket::disconnected, this, &IpcServer::losePeer);
        m_onFrame({.type = FrameType::connected});
    }
}

void IpcServer::readMessages() {
    try {
        // The receiver of a frame may drop the connection.
        while (auto message = m_peer != nullptr ? takeMessage(*m_peer) : std::nullopt) {
            m_onFrame({.type = FrameType::data, .payload = std::move(*message)});
        }
    } catch (const Error& error) {
        m_onFrame({.type = FrameType::error, .payload = errorText(error).toUtf8()});
        losePeer();
    }
}

void IpcServer::losePeer() {
    dropPeer();
    m_onFrame({.type = FrameType::disconnected});
}

} // namespace veltora
