// How an HTTP request fails.
#pragma once

#include "base/enums.h"
#include "base/error.h"
#include "base/http/http_message.h"

namespace veltora {

/// - `connectTimeout`: no connection came about in time, so nothing was sent.
/// - `connectionError`: the connection was refused or cut off, or the host is unknown.
/// - `badResponse`: the server answered with an error status.
/// - `unknown`: anything else, such as an unusable address, too many redirects or too large a body.
BOOST_DEFINE_ENUM_CLASS(HttpErrorKind, connectTimeout, sendTimeout, receiveTimeout, connectionError, badCertificate,
                        badResponse, cancelled, unknown)

/// What the client knows beyond the kind, which the user is told, since it says what to change: the proxy's
/// password, the system's clock or the server's certificate. `none` where the kind says all.
BOOST_DEFINE_ENUM_CLASS(HttpFailure, none, tooSlow, tooLarge, unreadable, tooManyRedirects, redirectToHttp,
                        redirectToOtherScheme, localAddress, proxyRefused, proxyAuthentication, certificateSelfSigned,
                        certificateExpired, certificateNotYetValid, certificateWrongHost, certificateUnknownIssuer,
                        certificateUntrusted)

/// Its text never holds the path or the query of the URL, which often carry a token.
class HttpError : public Error {
public:
    HttpError(HttpErrorKind kind, const QString& text, bool mayHaveReachedServer,
              HttpFailure failure = HttpFailure::none)
        : Error(text), kind(kind), failure(failure), mayHaveReachedServer(mayHaveReachedServer) {}

    explicit HttpError(HttpResponse answer)
        : HttpError(HttpErrorKind::badResponse, QString("The server answered with status %1").arg(answer.status),
                    true) {
        response = std::move(answer);
    }

    bool isTimeout() const {
        using enum HttpErrorKind;
        return kind == connectTimeout || kind == sendTimeout || kind == receiveTimeout;
    }

    HttpErrorKind kind;
    HttpFailure failure;
    /// When this is false, sending the request again cannot do anything twice. In doubt it is true.
    bool mayHaveReachedServer;
    /// Present for `badResponse`.
    std::optional<HttpResponse> response;
};

} // namespace veltora
