#include "base/http/local_address.h"

#include "base/async.h"

#include <QHostInfo>
#include <QtEndian>
#include <arpa/inet.h>

#include <algorithm>

namespace veltora {
namespace {

bool isLocalIpv4(quint32 address) {
    const auto within = [address](quint32 network, int bits) {
        return (address >> (32 - bits)) == (network >> (32 - bits));
    };
    return within(0x00000000, 8) || within(0x7f000000, 8) || within(0x0a000000, 8) || within(0xac100000, 12) ||
           within(0xc0a80000, 16) || within(0xa9fe0000, 16) || within(0x64400000, 10);
}

/// Without brackets and the final dot, which the hosts file does not write.
QString bareHostOf(const QString& host) {
    const QString name = host.trimmed().toLower().remove('[').remove(']');
    return name.endsWith('.') ? name.chopped(1) : name;
}

/// What the text alone tells: a name of this machine, or an address in any of its forms; none for another name.
std::optional<bool> localityOf(const QString& host) {
    const QString bare = bareHostOf(host);
    if (bare == "localhost" || bare.endsWith(".localhost")) {
        return true;
    }
    if (const QHostAddress address(bare); !address.isNull()) {
        return isLocalAddress(address);
    }
    // The forms that the system's resolver and libcurl read as an IPv4 address: fewer parts, octal and hex.
    in_addr parsed{};
    if (inet_aton(bare.toLatin1().constData(), &parsed) != 0) {
        return isLocalIpv4(ntohl(parsed.s_addr));
    }
    return std::nullopt;
}

} // namespace

bool isLocalAddress(const QHostAddress& address) {
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    if (isIpv4) {
        return isLocalIpv4(ipv4);
    }
    if (address.protocol() != QAbstractSocket::IPv6Protocol) {
        return false;
    }
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    // IPv4-compatible, `::a.b.c.d`: `::` and `::1` among them.
    if (std::all_of(bytes.c, bytes.c + 12, [](quint8 byte) { return byte == 0; })) {
        return isLocalIpv4(qFromBigEndian<quint32>(bytes.c + 12));
    }
    const bool isLinkLocal = bytes[0] == 0xfe && (bytes[1] & 0xc0) == 0x80;
    const bool isSiteLocal = bytes[0] == 0xfe && (bytes[1] & 0xc0) == 0xc0;
    const bool isUniqueLocal = (bytes[0] & 0xfe) == 0xfc;
    return isLinkLocal || isSiteLocal || isUniqueLocal;
}

bool isLocalHostName(const QString& host) {
    return localityOf(host).value_or(false);
}

Task<bool> leadsToLocalAddress(QString host) {
    if (const auto locality = localityOf(host)) {
        co_return *locality;
    }
    const QHostInfo answer = co_await inBackground([name = bareHostOf(host)] { return QHostInfo::fromName(name); });
    co_return std::ranges::any_of(answer.addresses(), isLocalAddress);
}

} // namespace veltora
