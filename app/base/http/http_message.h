// What an HTTP request and its response are made of.
#pragma once

#include "base/clock.h"
#include "base/http/cancel_token.h"

#include <QUrl>

#include <optional>

namespace veltora {

/// Header fields in the order they were set. Names are compared without regard to case.
class HttpHeaders {
public:
    using Field = std::pair<QString, QString>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields) : m_fields(fields) {}

    /// False for a text with a line break or a NUL.
    static bool isValidValue(const QString& value);

    std::optional<QString> value(const QString& name) const;
    void set(const QString& name, const QString& value);
    /// Adds one line of a field: a field sent on several lines is one list, its values joined by commas.
    void append(const QString& name, const QString& value);
    void remove(const QString& name);

    auto begin() const { return m_fields.begin(); }
    auto end() const { return m_fields.end(); }

private:
    QList<Field> m_fields;
};

/// The settings of a client or of one request. What a request leaves unset is taken from its client.
struct HttpOptions {
    HttpHeaders headers;
    /// Until the connection stands, the proxy's and the TLS handshake included. No time-out applies unless it is set.
    std::optional<Milliseconds> connectTimeout;
    /// From then until the body has left.
    std::optional<Milliseconds> sendTimeout;
    /// From then until the response begins. From its first byte on, the response must bring at least 1 KiB a second
    /// over every span of this length, so that a slow line goes on and a trickle ends. With it set, the whole request,
    /// redirects included, also ends after 10 minutes.
    std::optional<Milliseconds> receiveTimeout;
    /// On unless set. A redirect that is not followed is an error status.
    std::optional<bool> followRedirects;
    /// 5 unless set.
    std::optional<int> maxRedirects;
    /// In bytes, after decompression; 48 MiB unless set.
    std::optional<qsizetype> maxBodySize;
    /// The only status that counts as success; any from 200 to 299 unless set.
    std::optional<int> requiredStatus;
    /// On unless set. Off for an address that outside content names, such as a picture of the panel's: the request
    /// then goes nowhere on this machine or its local network (`isLocalAddress`), as decided on the address that is
    /// connected to, or, through a proxy, which looks the name up, on the host as the address writes it.
    std::optional<bool> reachesLocalAddresses;
    /// Told the bytes of the body received so far and, when the server says, their total; else -1.
    std::function<void(qint64 received, qint64 total)> onDownloadProgress;

    HttpOptions over(const HttpOptions& defaults) const;
};

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QByteArray body;
    HttpOptions options;
    CancelToken cancelToken;

    bool hasSafeMethod() const { return method == "GET" || method == "HEAD"; }
};

struct HttpResponse {
    /// Where the answer came from, after redirects.
    QUrl url;
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
    /// Whether it came from this machine or its local network, by the rule of `HttpOptions::reachesLocalAddresses`.
    bool isFromLocalAddress = false;
};

} // namespace veltora
