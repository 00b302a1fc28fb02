// What the machine's network interfaces say about its connections and its own address.
#pragma once

#include "base/enums.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(ConnectionKind, bluetooth, wifi, ethernet, mobile, vpn, satellite, other, none)

struct NetworkInterface {
    QString name;
    QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
    QList<QHostAddress> addresses;
    bool operator==(const NetworkInterface&) const = default;
};

/// The interfaces that are running, without loopback and link-local addresses and those that have no other. Blocks.
QList<NetworkInterface> listNetworkInterfaces();

/// Each kind once, in the order of their declaration; only `none` when there is no interface.
QList<ConnectionKind> connectionKindsOf(const QList<NetworkInterface>& interfaces);

/// The address under which the local network most likely knows the machine; empty when there is none.
QString localIpOf(QList<NetworkInterface> interfaces);

} // namespace veltora
