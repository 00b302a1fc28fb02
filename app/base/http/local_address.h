// Which addresses belong to this machine or its local network, for requests that outside content names.
#pragma once

#include <QHostAddress>
#include <QString>

namespace veltora {

/// Loopback, private, shared (carrier-grade NAT), link-local and unspecified addresses, in IPv4 and IPv6, an IPv4
/// address written in IPv6 included.
bool isLocalAddress(const QHostAddress& address);

/// For a host as a URL writes it, which a proxy then looks up: an address in any of the forms that resolvers take
/// (`127.1`, `0x7f000001`, `2130706433`, `[::ffff:127.0.0.1]`), or a name of this machine (`localhost` and below).
bool isLocalHostName(const QString& host);

} // namespace veltora
