// The settings of the system proxy, the TUN routes and the chain proxy, and the VPN settings that are only carried.
#pragma once

#include "base/record.h"

namespace veltora {

/// The user's own exit proxy behind the selected node.
struct ChainProxyProps {
    bool enabled = false;
    /// "http"; anything else means SOCKS5.
    QString type = "socks5";
    QString server;
    int port = 0;
    QString username;
    /// Kept in the secure store.
    QString password;
    bool operator==(const ChainProxyProps&) const = default;
};
// The password is listed like any other member; what sets it apart is the keepSecret call in
// describeForm below.
BOOST_DESCRIBE_STRUCT(ChainProxyProps, (), (enabled, type, server, port, username, password))

inline void describeForm(RecordForm<ChainProxyProps>& form) {
    // The function is defined in a header, so it has to be inline: otherwise two source files that
    // include it would both define it and the link would fail.
    form.keepSecret(&ChainProxyProps::password);
}

BOOST_DEFINE_ENUM_CLASS(RouteMode, bypassPrivate, config)

struct NetworkProps {
    bool systemProxy = true;
    QStringList bypassDomain{"*baidu.com", "*qq.com", "*taobao.com", "*alipay.com", "captive.apple.com", "localhost",
                             "*.local",    "127.*",   "10.*",        "172.16.*",    "172.17.*",          "172.18.*",
                             "172.19.*",   "172.2*",  "172.30.*",    "172.31.*",    "192.168.*"};
    // The default is not the first enumerator: a value-initialised RouteMode is bypassPrivate,
    // while a fresh NetworkProps has config.
    RouteMode routeMode = RouteMode::config;
    bool autoSetSystemDns = true;
    bool appendSystemDns = false;
    bool dnsHijackProtection = false;
    ChainProxyProps chainProxy;
    bool operator==(const NetworkProps&) const = default;
};
BOOST_DESCRIBE_STRUCT(NetworkProps, (),
                      (systemProxy, bypassDomain, routeMode, autoSetSystemDns, appendSystemDns, dnsHijackProtection,
                       chainProxy))

BOOST_DEFINE_ENUM_CLASS(AccessControlMode, acceptSelected, rejectSelected)
BOOST_DEFINE_ENUM_CLASS(AccessSortType, none, name, time)

struct AccessControlProps {
    bool enable = false;
    // Each mode has a list of its own below, so a switch of mode leaves the entries of the other
    // one in place.
    AccessControlMode mode = AccessControlMode::rejectSelected;
    QStringList acceptList;
    QStringList rejectList;
    AccessSortType sort = AccessSortType::none;
    bool isFilterSystemApp = true;
    bool isFilterNonInternetApp = true;
    bool operator==(const AccessControlProps&) const = default;
};
BOOST_DESCRIBE_STRUCT(AccessControlProps, (),
                      (enable, mode, acceptList, rejectList, sort, isFilterSystemApp, isFilterNonInternetApp))

struct VpnProps {
    bool enable = true;
    // Independent of NetworkProps::systemProxy, which has the same name; setting one does not
    // touch the other.
    bool systemProxy = true;
    bool ipv6 = true;
    bool allowBypass = true;
    bool dnsHijacking = false;
    AccessControlProps accessControlProps;
    bool operator==(const VpnProps&) const = default;
};
BOOST_DESCRIBE_STRUCT(VpnProps, (), (enable, systemProxy, ipv6, allowBypass, dnsHijacking, accessControlProps))

} // namespace veltora
