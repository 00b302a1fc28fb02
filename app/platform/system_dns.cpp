#include "platform/system_dns.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace veltora {

Task<std::optional<QString>> SystemDnsHandler::defaultServiceName() {
    static const QRegularExpression interfaceLine(R"(^ *interface: (\S+) *$)", QRegularExpression::MultilineOption);
    static const QRegularExpression serviceLine(R"(^\(\d+\) +(\S.*)$)", QRegularExpression::MultilineOption);

    const ToolResult route = co_await m_tools.run(SystemTool::route, {"-n", "get", "default"});
    const QString device = interfaceLine.match(route.output).captured(1);
    if (device.isEmpty()) {
        co_return std::nullopt;
    }
    const ToolResult order = co_await m_tools.run(SystemTool::networksetup, {"-listnetworkserviceorder"});
    for (const QString& block : order.output.split("\n\n")) {
        // The parenthesis keeps "en1" from matching "en10".
        if (const auto service = serviceLine.match(block);
            service.hasMatch() && block.contains("Device: " + device + ')')) {
            co_return service.captured(1).trimmed();
        }
    }
    co_return std::nullopt;
}

Task<std::optional<QStringList>> SystemDnsHandler::readDnsServers(QString service) {
    const ToolResult result = co_await m_tools.run(SystemTool::networksetup, {"-getdnsservers", service});
    const QString output = result.output.trimmed();
    if (!result.succeeded()) {
        co_return std::nullopt;
    }
    if (output.startsWith("There aren't any DNS Servers set on")) {
        co_return QStringList();
    }
    // The tool also prints errors to its standard output, and not always with a failing status.
    const QStringList servers = output.split('\n');
    const bool isList = std::ranges::none_of(servers, [](const QString& line) { return QHostAddress(line).isNull(); });
    co_return isList ? std::optional(servers) : std::nullopt;
}

Task<> SystemDnsHandler::applySystemDns(bool restore) {
    const auto turn = co_await m_turns.wait();
    co_await (restore ? restoreServers() : addServer());
}

Task<> SystemDnsHandler::addServer() {
    const auto service = co_await defaultServiceName();
    if (!service) {
        co_return;
    }
    if (m_saved && m_saved->service != *service) {
        co_await restoreServers();
    }
    const auto servers = co_await readDnsServers(*service);
    if (!servers) {
        co_return;
    }
    const bool isPresent = servers->contains(addedDnsServer);
    const bool isOurs = isPresent && m_saved && m_saved->service == *service;
    if (!isOurs) {
        m_saved = SavedServers{.service = *service, .servers = *servers};
    }
    if (!isPresent) {
        co_await writeDnsServers(*service, *servers + QStringList{addedDnsServer});
    }
}

Task<> SystemDnsHandler::restoreServers() {
    if (m_saved && co_await writeDnsServers(m_saved->service, m_saved->servers)) {
        m_saved.reset();
    }
}

Task<bool> SystemDnsHandler::writeDnsServers(QString service, QStringList servers) {
    const auto arguments =
        QStringList{"-setdnsservers", service} + (servers.isEmpty() ? QStringList{"Empty"} : servers);
    co_return (co_await m_tools.run(SystemTool::networksetup, arguments)).succeeded();
}

} // namespace veltora
