// Which addresses belong to this machine or its local network, for requests that outside content names.
#pragma once

#include "base/task.h"

#include <QHostAddress>
#include <QString>

namespace veltora {

/// Loopback, private, shared (carrier-grade NAT), link-local and unspecified addresses, in IPv4 and IPv6, an IPv4
/// address written in IPv6 included.
bool isLocalAddress(const QHostAddress& address);

/// For a host as a URL writes it, which a proxy then looks up: an address in any of the forms that resolvers take
/// (`127.1`, `0x7f000001`, `2130706433`, `[::ffff:127.0.0.1]`), or a name of this machine (`localhost` and below).
bool isLocalHostName(const QString& host);

/// `isLocalHostName`, or a name that the system's resolver answers with a local address, such as one of the hosts
/// file. For a request that goes through a proxy, which looks the name up itself and may answer otherwise. A name that
/// the system cannot look up is not known to be local.
Task<bool> leadsToLocalAddress(QString host);

} // namespace veltora
