#include "platform/network_interfaces.h"

#include "base/collections.h"

namespace veltora {

namespace {

bool isIpv4(const QHostAddress& address) {
    return address.protocol() == QAbstractSocket::IPv4Protocol;
}

bool hasPrimaryName(const NetworkInterface& interface) {
    const QString name = interface.name.toLower();
    return name.contains("wlan") || name.contains("wi-fi") || name == "en0" || name == "eth0";
}

ConnectionKind kindOf(const NetworkInterface& interface) {
    const auto isNamed = [&](const QStringList& prefixes) {
        return std::ranges::any_of(prefixes, [&](const QString& prefix) { return interface.name.startsWith(prefix); });
    };
    if (isNamed({"ww", "rmnet", "pdp_ip"})) {
        return ConnectionKind::mobile;
    }
    if (isNamed({"bnep"})) {
        return ConnectionKind::bluetooth;
    }
    if (interface.type == QNetworkInterface::Virtual || isNamed({"tun", "utun", "tap", "wg", "ipsec", "ppp"})) {
        return ConnectionKind::vpn;
    }
    if (interface.type == QNetworkInterface::Wifi || isNamed({"wl"})) {
        return ConnectionKind::wifi;
    }
    return interface.type == QNetworkInterface::Ethernet ? ConnectionKind::ethernet : ConnectionKind::other;
}

} // namespace

QList<NetworkInterface> listNetworkInterfaces() {
    QList<NetworkInterface> interfaces;
    for (const QNetworkInterface& found : QNetworkInterface::allInterfaces()) {
        const auto addresses = filtered(mapped(found.addressEntries(), &QNetworkAddressEntry::ip),
                                        [](const QHostAddress& ip) { return !ip.isLoopback() && !ip.isLinkLocal(); });
        const auto flags = found.flags();
        if (flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack) &&
            !addresses.isEmpty()) {
            interfaces.append({.name = found.name(), .type = found.type(), .addresses = addresses});
        }
    }
    return interfaces;
}

QList<ConnectionKind> connectionKindsOf(const QList<NetworkInterface>& interfaces) {
    const auto present = interfaces.isEmpty() ? QList{ConnectionKind::none} : mapped(interfaces, kindOf);
    return filtered(valuesOf<ConnectionKind>(), [&](ConnectionKind kind) { return present.contains(kind); });
}

QString localIpOf(QList<NetworkInterface> interfaces) {
    interfaces.removeIf([](const NetworkInterface& interface) { return interface.addresses.isEmpty(); });
    const auto best = std::ranges::max_element(interfaces, {}, [](const NetworkInterface& interface) {
        return std::pair(hasPrimaryName(interface), std::ranges::any_of(interface.addresses, isIpv4));
    });
    if (best == interfaces.end()) {
        return {};
    }
    return filtered(best->addresses, isIpv4).value(0, best->addresses.first()).toString();
}

} // namespace veltora
