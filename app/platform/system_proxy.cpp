#include "platform/system_proxy.h"

namespace veltora {
namespace {

QList<QStringList> onCommands(const QString& service, int port, const QStringList& bypass) {
    const QString host = "127.0.0.1";
    const QString portText = QString::number(port);
    return {{"-setwebproxy", service, host, portText},
            {"-setwebproxystate", service, "on"},
            {"-setsecurewebproxy", service, host, portText},
            {"-setsecurewebproxystate", service, "on"},
            {"-setsocksfirewallproxy", service, host, portText},
            {"-setsocksfirewallproxystate", service, "on"},
            QStringList{"-setproxybypassdomains", service} + (bypass.isEmpty() ? QStringList{"Empty"} : bypass)};
}

QList<QStringList> offCommands(const QString& service) {
    return {{"-setautoproxystate", service, "off"},
            {"-setwebproxystate", service, "off"},
            {"-setsecurewebproxystate", service, "off"},
            {"-setsocksfirewallproxystate", service, "off"},
            {"-setproxybypassdomains", service, "Empty"}};
}

} // namespace

Task<std::optional<QStringList>> SystemProxyHandler::listNetworkServices() {
    const ToolResult listing = co_await m_tools.run(SystemTool::networksetup, {"-listallnetworkservices"});
    if (!listing.succeeded()) {
        co_return std::nullopt;
    }
    QStringList services;
    for (const QString& line : listing.output.split('\n')) {
        const QString name = line.trimmed();
        if (!name.isEmpty() && !name.startsWith('*') && !name.startsWith("An asterisk ")) {
            services << name;
        }
    }
    co_return services;
}

Task<bool> SystemProxyHandler::enableSystemProxy(int port, QStringList bypass) {
    const auto services = m_refusesEnabling ? std::nullopt : co_await listNetworkServices();
    if (!services) {
        co_return false;
    }
    for (const QString& service : *services) {
        for (const QStringList& command : onCommands(service, port, bypass)) {
            if (m_refusesEnabling || !co_await runCommand(command)) {
                co_return false;
            }
        }
    }
    co_return true;
}

Task<bool> SystemProxyHandler::disableSystemProxy() {
    const auto services = co_await listNetworkServices();
    bool succeeded = services.has_value();
    for (const QString& service : services.value_or(QStringList())) {
        for (const QStringList& command : offCommands(service)) {
            succeeded = co_await runCommand(command) && succeeded;
        }
    }
    co_return succeeded;
}

Task<bool> SystemProxyHandler::runCommand(QStringList arguments) {
    co_return (co_await m_tools.run(SystemTool::networksetup, arguments)).succeeded();
}

Task<bool> SystemProxyUpdateQueue::queueSystemProxyUpdate(const QStringList& bypass, bool enabled, int port) {
    const Request request{.enabled = enabled, .port = port, .bypass = bypass};
    if (m_lastUpdate && m_lastUpdate->request == request) {
        return m_lastUpdate->result.task();
    }
    m_lastUpdate = std::make_shared<Update>(Update{.request = request});
    auto result = m_lastUpdate->result.task();
    spawn(apply(m_lastUpdate));
    return result;
}

Task<bool> SystemProxyUpdateQueue::turnOffForGood() {
    m_handler.refuseEnabling();
    m_lastUpdate.reset();
    return queueSystemProxyUpdate({}, false, 0);
}

Task<> SystemProxyUpdateQueue::apply(std::shared_ptr<Update> update) {
    const auto turn = co_await m_turns.wait();
    const Request& request = update->request;
    const bool succeeded = co_await (request.enabled ? m_handler.enableSystemProxy(request.port, request.bypass)
                                                     : m_handler.disableSystemProxy());
    if (!succeeded && m_lastUpdate == update) {
        m_lastUpdate.reset();
    }
    update->result.complete(succeeded);
}

} // namespace veltora
