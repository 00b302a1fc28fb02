// The pretended machine that the stand-in system tools read and change: one JSON file.
#pragma once

#include "base/record.h"

namespace veltora::sandbox {

/// Names the file. Without it, that is "veltora-sandbox/tools.json" in the user's data directory.
inline constexpr const char* toolsStateVariable = "VELTORA_SANDBOX_TOOLS_STATE";

struct ProxySetting {
    bool enabled = false;
    QString server;
    int port = 0;
    bool operator==(const ProxySetting&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProxySetting, (), (enabled, server, port))

struct NetworkService {
    QString name;
    QString device;
    bool enabled = true;
    ProxySetting web;
    ProxySetting secureWeb;
    ProxySetting socks;
    bool autoProxy = false;
    QStringList bypass;
    QStringList dns;
    bool operator==(const NetworkService&) const = default;
};
BOOST_DESCRIBE_STRUCT(NetworkService, (), (name, device, enabled, web, secureWeb, socks, autoProxy, bypass, dns))

struct ToolsState {
    QList<NetworkService> services{{.name = "USB 10/100/1000 LAN", .device = "en10"},
                                   {.name = "Wi-Fi", .device = "en1"},
                                   {.name = "Thunderbolt Bridge", .device = "bridge0", .enabled = false}};
    /// Of the default route; empty when there is none.
    QString defaultDevice = "en1";
    /// The files that count as root's, with the set-user-id bit.
    QStringList authorized;
    /// A command whose line starts with one of these fails; "osascript" refuses the administrator prompt.
    QStringList failing;
    /// The latest command lines, oldest first: the tool's name and its arguments, joined by blanks.
    QStringList commands;
    bool operator==(const ToolsState&) const = default;
};
BOOST_DESCRIBE_STRUCT(ToolsState, (), (services, defaultDevice, authorized, failing, commands))

ToolsState readToolsState();

/// Safe against tools that run at the same time.
void editToolsState(const std::function<void(ToolsState&)>& edit);

} // namespace veltora::sandbox
