#include "core/core_connection.h"

#include "base/log.h"
#include "base/record_json.h"
#include "core/bridge/native_bridge.h"
#include "platform/child_process.h"

#include <QCoreApplication>

namespace veltora {
namespace {

constexpr Milliseconds shutdownReplyLimit = 2s;
constexpr Milliseconds exitLimit = 3s;

} // namespace

QString standardCorePath() {
    return QCoreApplication::applicationDirPath() + "/veltoraCore";
}

CoreConnection::CoreConnection(Clock& clock, QString executablePath, QString socketPath,
                               std::function<void(const CoreEvent&)> onEvent)
    : m_clock(clock), m_executablePath(std::move(executablePath)), m_onEvent(std::move(onEvent)),
      m_server(std::move(socketPath), std::bind_front(&CoreConnection::handleFrame, this)),
      m_channel(clock, std::bind_front(&IpcServer::send, &m_server), m_onEvent) {}

CoreConnection::~CoreConnection() {
    killCore();
}

Task<QString> CoreConnection::startCoreProcess() {
    ++m_startsUnderway;
    m_channel.expectCore();
    const auto done = finally(this, [this] {
        if (--m_startsUnderway == 0 && !isConnected()) {
            m_channel.closeWithoutCore();
        }
    });
    const auto turn = co_await m_turns.wait();
    co_await stopProcess(true);
    if (m_isShutDown) {
        co_return coreUnavailable;
    }
    try {
        m_server.start();
    } catch (const Error& error) {
        co_return errorText(error);
    }
    auto started = m_starting.emplace().task();
    const auto timer = m_clock.after(connectLimit, [this] {
        if (m_starting) {
            handleLoss("Core did not connect in time");
        }
    });
    launch();
    co_return co_await started;
}

Task<> CoreConnection::stopCore(bool waitForAnswer) {
    if (m_starting) {
        handleLoss(coreUnavailable);
    }
    const auto turn = co_await m_turns.wait();
    co_await stopProcess(waitForAnswer);
}

Task<> CoreConnection::shutdownCore() {
    m_isShutDown = true;
    co_await stopCore();
    killCore();
}

void CoreConnection::killCore() {
    m_isShutDown = true;
    killProcess();
    finishStart(coreUnavailable);
    m_channel.end();
    m_server.stop();
}

void CoreConnection::launch() {
    auto* process = new ChildProcess(this);
    m_process = process;
    // The core's own output names the user's destinations unmasked; its log reaches us as events.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setChildProcessModifier(closeDescriptorsOnExec);

    const auto ended = [this, process, exited = m_exited.emplace()](const QString& reason) {
        exited.complete();
        process->deleteLater();
        m_server.deliverArrived(); // Its last words may say why it ended.
        if (process == m_process) {
            handleLoss(reason);
        }
        // Requests need not wait for a core that nobody starts.
        if (m_process == nullptr && m_startsUnderway == 0) {
            m_channel.closeWithoutCore();
        }
    };
    connect(process, &QProcess::finished, this,
            [ended](int code) { ended(QString("Core exited with code %1").arg(code)); });
    connect(process, &QProcess::errorOccurred, this, [process, ended](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            ended("Core could not be started: " + process->errorString());
        }
    });
    connect(process, &QProcess::readyReadStandardError, this, [process] {
        writeLog("core: " + QString::fromUtf8(process->readAllStandardError()).trimmed(), LogLevel::warning);
    });
    process->start(m_executablePath, {m_server.socketPath()});
    if (process == m_process) {
        m_server.expectPeer(process->processId());
    }
}

Task<> CoreConnection::stopProcess(bool waitForAnswer) {
    m_isStopping = true;
    const auto done = finally(this, [this] { m_isStopping = false; });
    if (isConnected() && waitForAnswer) {
        co_await m_channel.invoke(ActionMethod::shutdown, {}, shutdownReplyLimit);
    }
    killProcess();
    try {
        if (m_exited) {
            co_await withTimeout(m_clock, exitLimit, m_exited->task());
        }
    } catch (const TimeoutError&) {
        writeLog("The core has not exited after being killed", LogLevel::warning);
    }
    m_exited.reset();
}

void CoreConnection::killProcess() {
    // A core that has made itself root cannot be killed by us, but it ends when its socket closes.
    m_server.dropPeer();
    m_channel.close();
    if (auto* process = std::exchange(m_process, nullptr)) {
        process->kill();
    }
}

void CoreConnection::handleFrame(const Frame& frame) {
    switch (frame.type) {
    case FrameType::ready:
        break;
    case FrameType::connected:
        m_channel.open();
        finishStart({});
        break;
    case FrameType::data:
        m_channel.receive(frame.payload);
        break;
    case FrameType::error:
        handleLoss(QString::fromUtf8(frame.payload));
        break;
    case FrameType::disconnected:
        handleLoss("Core stopped unexpectedly");
        break;
    }
}

void CoreConnection::handleLoss(const QString& reason) {
    const bool isCrash = isConnected() && !m_isStopping;
    killProcess();
    finishStart(reason);
    if (isCrash) {
        writeLog(reason, LogLevel::error);
        m_onEvent({.type = CoreEventType::crash, .data = toJson(reason)});
    }
}

void CoreConnection::finishStart(const QString& error) {
    if (const auto starting = std::exchange(m_starting, std::nullopt)) {
        starting->complete(error);
    }
}

} // namespace veltora
