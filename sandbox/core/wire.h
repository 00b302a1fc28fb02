// Reading from a socket in a coroutine. Each read fails with an `Error` when the connection ends first.
#pragma once

#include "base/task.h"
#include "router.h"

#include <QTcpSocket>

namespace veltora::sandbox {

Task<> connectTo(QTcpSocket* socket, Endpoint endpoint);
Task<QByteArray> readBytes(QTcpSocket* socket, qint64 count);

/// The lines of an HTTP head, up to the empty one. `start` is what was read of it already.
Task<QByteArrayList> readHttpHead(QTcpSocket* socket, QByteArray start = {});

/// An address as SOCKS5 writes it: its kind, the host and the port.
Task<Endpoint> readSocksAddress(QTcpSocket* socket);
QByteArray socksAddress(const Endpoint& endpoint);

} // namespace veltora::sandbox
