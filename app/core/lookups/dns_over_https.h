// Looks TXT records up over HTTPS (RFC 8484), past whatever the local resolver would make of the name.
#pragma once

#include "base/http/http_client.h"

namespace veltora {

/// Asks the resolvers in turn, and yields the first answer with a TXT record. `limits` is for a client without
/// time-outs of its own.
Task<QStringList> resolveTxtOverHttps(HttpClient* client, QString name, QStringList resolvers, HttpOptions limits = {});

} // namespace veltora
