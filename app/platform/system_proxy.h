// Makes the local mixed port the proxy of every network service, and turns that off again.
#pragma once

#include "base/async.h"
#include "platform/system_tools.h"

namespace veltora {

/// Runs the commands. Its calls must not overlap, which is what `SystemProxyUpdateQueue` is for.
class SystemProxyHandler : public QObject {
public:
    explicit SystemProxyHandler(SystemTools& tools) : m_tools(tools) {}

    /// The enabled services; none when they cannot be listed.
    Task<std::optional<QStringList>> listNetworkServices();

    /// Gives up at the first command that fails.
    Task<bool> enableSystemProxy(int port, QStringList bypass);

    /// Runs every command, whatever fails: each setting left on would point at a dead port.
    Task<bool> disableSystemProxy();

    /// From now on every "on" fails; one that is under way does so before its next command.
    void refuseEnabling() { m_refusesEnabling = true; }

private:
    Task<bool> runCommand(QStringList arguments);

    SystemTools& m_tools;
    bool m_refusesEnabling = false;
};

/// Applies updates one at a time. A request equal to the last one shares its result, unless that one has failed.
class SystemProxyUpdateQueue : public QObject {
public:
    explicit SystemProxyUpdateQueue(SystemTools& tools) : m_handler(tools) {}

    Task<bool> queueSystemProxyUpdate(const QStringList& bypass, bool enabled, int port);

    /// The last word at exit: no "on", whether running, queued or asked for later, takes effect after it.
    Task<bool> turnOffForGood();

private:
    struct Request {
        bool enabled = false;
        int port = 0;
        QStringList bypass;
        bool operator==(const Request&) const = default;
    };

    struct Update {
        Request request;
        Completer<bool> result;
    };

    Task<> apply(std::shared_ptr<Update> update);

    SystemProxyHandler m_handler;
    TurnQueue m_turns;
    std::shared_ptr<Update> m_lastUpdate;
};

} // namespace veltora
