// Starts, watches and stops the core's process, and owns the socket and the channel that lead to it.
#pragma once

#include "base/async.h"
#include "core/bridge/ipc_server.h"
#include "core/channel/core_channel.h"

namespace veltora {

class ChildProcess;

/// "veltoraCore" beside the program's own executable.
QString standardCorePath();

class CoreConnection : public QObject {
public:
    /// A core that ends or drops the link by itself is reported to `onEvent` as a crash.
    CoreConnection(Clock& clock, QString executablePath, QString socketPath,
                   std::function<void(const CoreEvent&)> onEvent);
    ~CoreConnection() override;

    const QString& executablePath() const { return m_executablePath; }
    CoreChannel& channel() { return m_channel; }
    bool isConnected() const { return m_channel.isOpen(); }

    /// Stops an old process, starts a new one and waits for it to connect. Yields an error text, empty on success.
    Task<QString> startCoreProcess();

    /// Asks the core to shut down, kills it and waits for its end. Requests that were sent end without a reply.
    Task<> stopCore(bool waitForAnswer = true);

    /// Stops the core for good and removes the socket.
    Task<> shutdownCore();

    /// `shutdownCore` without asking or waiting, for an exit that cannot wait.
    void killCore();

private:
    void launch();
    Task<> stopProcess(bool waitForAnswer);
    void killProcess();
    void handleFrame(const Frame& frame);
    void handleLoss(const QString& reason);
    void finishStart(const QString& error);

    Clock& m_clock;
    QString m_executablePath;
    std::function<void(const CoreEvent&)> m_onEvent;
    IpcServer m_server;
    CoreChannel m_channel;
    TurnQueue m_turns;
    /// The process in use. One that was killed lives on as a child of this object until it has ended.
    ChildProcess* m_process = nullptr;
    std::optional<Completer<>> m_exited;
    /// Set while a start waits for the connection.
    std::optional<Completer<QString>> m_starting;
    /// Starts that have been asked for and have not ended.
    int m_startsUnderway = 0;
    bool m_isStopping = false;
    bool m_isShutDown = false;
};

} // namespace veltora
