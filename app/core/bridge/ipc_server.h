// The local socket that the core connects to. It is private to the user and takes one connection only: that of the
// process which we started.
#pragma once

#include "base/enums.h"

#include <QLocalServer>

#include <functional>

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(FrameType, ready, connected, disconnected, data, error)

struct Frame {
    FrameType type = FrameType::ready;
    /// One whole message for `data`, a text for `error`.
    QByteArray payload;
};

class IpcServer : public QObject {
public:
    /// A file that is left at `path`, by a program that was killed, is replaced.
    IpcServer(QString path, std::function<void(const Frame&)> onFrame);
    ~IpcServer() override;

    /// Listens, unless it listens already on a file that is still there, and delivers `ready`. Fails with an `Error`.
    void start();

    /// Drops the connection and removes the socket's file.
    void stop();

    const QString& socketPath() const { return m_path; }

    /// Lets this process connect, once.
    void expectPeer(qint64 processId) { m_expectedPeer = processId; }

    /// Ends the connection, or the wait for it, without a frame.
    void dropPeer();

    /// Does nothing without a connection.
    void send(const QByteArray& message);

    /// Delivers now what has arrived already, without waiting for more.
    void deliverArrived();

private:
    void accept();
    void readMessages();
    void losePeer();

    QString m_path;
    std::function<void(const Frame&)> m_onFrame;
    QLocalServer m_server;
    QLocalSocket* m_peer = nullptr;
    std::optional<qint64> m_expectedPeer;
};

} // namespace veltora
