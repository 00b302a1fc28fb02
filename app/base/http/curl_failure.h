// What a failed curl transfer means, in the terms of the program's HTTP client.
#pragma once

#include "base/http/curl_library.h"
#include "base/http/http_error.h"

namespace veltora {

inline const QString headersRefused = "The response headers are too large or missing";

/// The client's own words for it, which the log keeps; the user reads those of the catalogs.
QString failureText(HttpFailure failure);

/// What curl cannot tell itself.
struct CurlTransferFacts {
    QString host;
    bool usesProxy = false;
    bool hasConnected = false;
    bool mayHaveReachedServer = false;
    /// The only address to connect to was refused as one of this machine or its local network.
    bool wasRefusedAsLocal = false;
};

HttpError curlFailureOf(CURL* handle, CURLcode code, const CurlTransferFacts& facts);

} // namespace veltora
