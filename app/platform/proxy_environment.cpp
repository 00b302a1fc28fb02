#include "platform/proxy_environment.h"

namespace veltora {

QString labelOf(ProxyEnvironmentType type) {
    static const QStringList labels{"Bash", "Fish", "Nushell", "CMD", "PowerShell"};
    return labels[static_cast<int>(type)];
}

QString buildProxyEnvCommand(int port, ProxyEnvironmentType type) {
    const QString address = "127.0.0.1:" + QString::number(port);
    switch (type) {
    case ProxyEnvironmentType::bash:
        return QString("export https_proxy=http://%1 http_proxy=http://%1 all_proxy=socks5://%1").arg(address);
    case ProxyEnvironmentType::fish:
        return QString("set -x http_proxy http://%1; set -x https_proxy http://%1").arg(address);
    case ProxyEnvironmentType::nushell:
        return QString(R"(load-env { http_proxy: "http://%1", https_proxy: "http://%1" })").arg(address);
    case ProxyEnvironmentType::cmd:
        return QString("set http_proxy=http://%1\r\nset https_proxy=http://%1").arg(address);
    case ProxyEnvironmentType::powershell:
        return QString(R"($env:HTTP_PROXY="http://%1"; $env:HTTPS_PROXY="http://%1")").arg(address);
    }
    Q_UNREACHABLE();
}

} // namespace veltora
