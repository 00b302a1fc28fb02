// Opens the way to a destination through http and socks5 nodes.
#pragma once

#include "wire.h"

#include <QUrl>

namespace veltora::sandbox {

/// Leaves `socket` connected to the route's destination, or fails with an `Error`.
Task<> dial(QTcpSocket* socket, Route route);

Endpoint endpointOf(const QUrl& url);

/// The path and query, as a request line names them.
QString originForm(const QUrl& url);

/// The milliseconds until `url` answers over the route, at least 1. Fails with an `Error`.
Task<int> measureDelay(Route route, QUrl url, int limitInMilliseconds);

} // namespace veltora::sandbox
