// Finds out from which address the rest of the world sees us.
#pragma once

#include "base/http/http_client.h"
#include "base/record.h"

namespace veltora {

struct IpInfo {
    QString ip;
    /// Two letters.
    QString countryCode;
    bool operator==(const IpInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(IpInfo, (), (ip, countryCode))

/// Asks all services at once; the first to name an address and a country wins. None when no service does, or when the
/// token is cancelled first.
Task<std::optional<IpInfo>> lookUpPublicIp(HttpClient* client, QStringList services, CancelToken token);

} // namespace veltora
