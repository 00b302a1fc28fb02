// Messages on the core's socket: a 4-byte little-endian length, then that many bytes.
#pragma once

#include "base/error.h"

#include <QIODevice>
#include <QtEndian>

#include <optional>

namespace veltora {

inline constexpr quint32 maxMessageSize = 64 * 1024 * 1024;

inline void writeMessage(QIODevice& socket, const QByteArray& message) {
    const quint32_le length(static_cast<quint32>(message.size()));
    socket.write(reinterpret_cast<const char*>(&length), sizeof length);
    socket.write(message);
}

/// The next message, or none while it is incomplete. Fails for one that announces more than `maxMessageSize`.
inline std::optional<QByteArray> takeMessage(QIODevice& socket) {
    constexpr qint64 headerSize = sizeof(quint32);
    const QByteArray header = socket.peek(headerSize);
    if (header.size() < headerSize) {
        return std::nullopt;
    }
    const auto length = qFromLittleEndian<quint32>(header.constData());
    if (length > maxMessageSize) {
        throw Error(QString("Core message of %1 bytes is too large").arg(length));
    }
    if (socket.bytesAvailable() < headerSize + length) {
        return std::nullopt;
    }
    socket.skip(headerSize);
    return socket.read(length);
}

} // namespace veltora
