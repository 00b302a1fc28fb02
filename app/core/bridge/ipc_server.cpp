#include "core/bridge/ipc_server.h"

#include "base/log.h"
#include "core/bridge/framing.h"
#include "core/bridge/native_bridge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>

namespace veltora {

IpcServer::IpcServer(QString path, std::function<void(const Frame&)> onFrame)
    : m_path(std::move(path)), m_onFrame(std::move(onFrame)) {
    // With this option the socket is made in a private directory and moved into place, so it is never open to others.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &IpcServer::accept);
}

IpcServer::~IpcServer() {
    stop();
}

void IpcServer::start() {
    // A file that somebody removed cannot be reached any more, though the server still listens.
    if (m_server.isListening() && QFile::exists(m_path)) {
        return;
    }
    m_server.close();
    QDir().mkpath(QFileInfo(m_path).path());
    // Moved into place, the new socket replaces one that a killed program left.
    if (!m_server.listen(m_path)) {
        throw Error("Cannot open the core's socket: " + m_server.errorString());
    }
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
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
