#include "wire.h"

#include "base/completer.h"
#include "base/error.h"

#include <QtEndian>

namespace veltora::sandbox {
namespace {

constexpr qint64 maxHeadSize = 64 * 1024;
constexpr char socksIpv4 = 1;
constexpr char socksDomain = 3;
constexpr char socksIpv6 = 4;

Task<> waitFor(QTcpSocket* socket, std::function<bool()> isReady) {
    while (!isReady()) {
        if (socket->state() == QAbstractSocket::UnconnectedState) {
            throw Error(socket->errorString());
        }
        const QObject watcher;
        auto change = [&] {
            const Completer<> changed;
            QObject::connect(socket, &QIODevice::readyRead, &watcher, [changed] { changed.complete(); });
            QObject::connect(socket, &QAbstractSocket::stateChanged, &watcher, [changed] { changed.complete(); });
            return changed.task();
        }();
        co_await change;
    }
}

QByteArray bigEndian(std::unsigned_integral auto number) {
    QByteArray bytes(sizeof number, 0);
    qToBigEndian(number, bytes.data());
    return bytes;
}

} // namespace

Task<> connectTo(QTcpSocket* socket, Endpoint endpoint) {
    socket->connectToHost(endpoint.host, endpoint.port);
    return waitFor(socket, [socket] {
        return socket->state() == QAbstractSocket::ConnectedState || socket->bytesAvailable() > 0;
    });
}

Task<QByteArray> readBytes(QTcpSocket* socket, qint64 count) {
    co_await waitFor(socket, [=] { return socket->bytesAvailable() >= count; });
    co_return socket->read(count);
}

Task<QByteArrayList> readHttpHead(QTcpSocket* socket, QByteArray start) {
    QByteArrayList lines;
    for (qint64 size = 0; size < maxHeadSize;) {
        co_await waitFor(socket, [=] { return socket->canReadLine() || socket->bytesAvailable() > maxHeadSize; });
        const QByteArray line = std::exchange(start, {}) + socket->readLine();
        if (line.trimmed().isEmpty()) {
            co_return lines;
        }
        lines << line.trimmed();
        size += line.size();
    }
    throw Error("the HTTP head is too long");
}

Task<Endpoint> readSocksAddress(QTcpSocket* socket) {
    const char kind = (co_await readBytes(socket, 1))[0];
    QString host;
    if (kind == socksDomain) {
        const auto length = static_cast<quint8>((co_await readBytes(socket, 1))[0]);
        host = QString::fromUtf8(co_await readBytes(socket, length));
    } else if (kind == socksIpv4) {
        host = QHostAddress(qFromBigEndian<quint32>((co_await readBytes(socket, 4)).constData())).toString();
    } else if (kind == socksIpv6) {
        host = QHostAddress(reinterpret_cast<const quint8*>((co_await readBytes(socket, 16)).constData())).toString();
    } else {
        throw Error("unknown kind of SOCKS address");
    }
    co_return Endpoint{.host = host, .port = qFromBigEndian<quint16>((co_await readBytes(socket, 2)).constData())};
}

QByteArray socksAddress(const Endpoint& endpoint) {
    if (const QHostAddress address(endpoint.host); address.protocol() == QAbstractSocket::IPv4Protocol) {
        return socksIpv4 + bigEndian(address.toIPv4Address()) + bigEndian(endpoint.port);
    }
    const QByteArray host = endpoint.host.toUtf8().left(255);
    return socksDomain + (static_cast<char>(host.size()) + host) + bigEndian(endpoint.port);
}

} // namespace veltora::sandbox
