#include "base/http/http_exchange.h"

#include "base/text.h"

#include <QNetworkProxy>
#include <QSslConfiguration>

namespace veltora {
namespace {

constexpr qsizetype defaultMaxBodySize = 64 * 1024 * 1024;
constexpr qsizetype chunkSize = 64 * 1024;

/// When a server hangs up without an answer, Qt sends the request again, whatever its method, unless its body cannot
/// be rewound. Qt first reads the body when the connection stands, and sends nothing before that.
class OneShotBody : public QIODevice {
public:
    OneShotBody(QObject* parent, QByteArray bytes, std::function<void()> onRead)
        : QIODevice(parent), m_bytes(std::move(bytes)), m_onRead(std::move(onRead)) {
        QIODevice::open(ReadOnly | Unbuffered);
    }

    qint64 size() const override { return m_bytes.size(); }
    bool reset() override { return false; }

private:
    qint64 readData(char* data, qint64 maxSize) override {
        m_onRead();
        const qint64 count = std::min(maxSize, size() - pos());
        std::copy_n(m_bytes.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

    QByteArray m_bytes;
    std::function<void()> m_onRead;
};

HttpHeaders headersOf(const QNetworkReply& reply) {
    HttpHeaders headers;
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        headers.set(QString::fromLatin1(name), decodeUtf8(value).value_or(QString::fromLatin1(value)));
    }
    return headers;
}

/// Qt numbers the errors of the network and of a proxy below those of the content.
bool isConnectionFailure(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

} // namespace

HttpExchange::HttpExchange(QObject* client, Clock& clock, HttpRequest request, bool isRedirected, CancelToken expiry)
    : QObject(client), m_clock(clock), m_request(std::move(request)), m_isRedirected(isRedirected),
      m_expiry(std::move(expiry)) {}

HttpExchange::~HttpExchange() {
    if (m_reply != nullptr) {
        m_reply->disconnect(this);
    }
}

Task<HttpResponse> HttpExchange::run(const QNetworkProxy& proxy, const std::optional<QSslConfiguration>& tls) {
    const auto cancel = [this] { fail(HttpErrorKind::cancelled, *m_request.cancelToken.reason()); };
    if (m_request.cancelToken.reason()) {
        cancel();
    } else if (m_expiry.reason()) {
        expire();
    } else {
        m_cancellation = m_request.cancelToken.onCancel(cancel);
        m_expiration = m_expiry.onCancel([this] { expire(); });
        m_network.setProxy(proxy);
        enter(Phase::connecting);
        start(tls);
        observeReply();
    }
    return m_result.task();
}

void HttpExchange::start(const std::optional<QSslConfiguration>& tls) {
    QNetworkRequest request(m_request.url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // It gains nothing for a single request, and would resend by rules of its own.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (tls) {
        request.setSslConfiguration(*tls);
    }
    for (const auto& [name, value] : m_request.options.headers) {
        request.setRawHeader(name.toLatin1(), value.toUtf8());
    }

    if (m_request.hasSafeMethod() && !m_request.changesData && m_request.body.isEmpty()) {
        m_reply = m_request.method == "HEAD" ? m_network.head(request) : m_network.get(request);
    } else {
        auto* body = new OneShotBody(this, m_request.body, [this] { markConnected(); });
        m_reply = m_network.sendCustomRequest(request, m_request.method, body);
        if (!tls && m_request.body.isEmpty()) {
            // With neither a handshake nor a body, Qt gives no sign of the connection: assume that the request is out.
            markConnected();
        }
    }
}

void HttpExchange::observeReply() {
    connect(m_reply, &QNetworkReply::sslErrors, this, [this] { m_hasBadCertificate = true; });
    connect(m_reply, &QNetworkReply::encrypted, this, &HttpExchange::markConnected);
    connect(m_reply, &QNetworkReply::requestSent, this, &HttpExchange::markConnected);
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        // Qt also reports 0 of 0 just before it announces a failure.
        if (sent == total && m_reply->error() == QNetworkReply::NoError) {
            enter(Phase::receiving);
        }
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (headersFit()) {
            enter(Phase::receiving);
        }
    });
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        enter(Phase::receiving);
        readBody();
    });
    connect(m_reply, &QNetworkReply::finished, this, &HttpExchange::finish);
    if (m_request.options.onDownloadProgress) {
        connect(m_reply, &QNetworkReply::downloadProgress, this,
                [this](qint64 received, qint64 total) { m_request.options.onDownloadProgress(received, total); });
    }
}

void HttpExchange::markConnected() {
    if (m_phase == Phase::connecting) {
        enter(m_request.body.isEmpty() ? Phase::receiving : Phase::sending);
    }
}

void HttpExchange::enter(Phase phase) {
    if (phase < m_phase || m_result.isCompleted()) {
        return;
    }
    m_phase = phase;
    const HttpOptions& options = m_request.options;
    const std::optional<Milliseconds> limit = phase == Phase::connecting ? options.connectTimeout
                                              : phase == Phase::sending  ? options.sendTimeout
                                                                         : options.receiveTimeout;
    m_timeout = limit ? m_clock.after(*limit, [this] { expire(); }) : Subscription();
}

void HttpExchange::expire() {
    switch (m_phase) {
    case Phase::connecting:
        return fail(HttpErrorKind::connectTimeout, "The connection timed out");
    case Phase::sending:
        return fail(HttpErrorKind::sendTimeout, "Sending the request timed out");
    case Phase::receiving:
        return fail(HttpErrorKind::receiveTimeout, "Waiting for the response timed out");
    }
}

bool HttpExchange::headersFit() {
    // Qt 6.4 reads a header block of any size before it tells of it. Its parser refuses one past 100 fields, 100 KiB
    // in a field or about 256 KiB in all, near what widely used clients take, but then drops every field and passes
    // the rest on as a success, its body read to the end of the connection. No server that the program speaks to
    // answers without a single field.
    if (m_reply->rawHeaderPairs().isEmpty()) {
        fail(HttpErrorKind::unknown, "The response headers are too large or missing");
        return false;
    }
    return true;
}

void HttpExchange::readBody() {
    // In pieces, since a small compressed body can unpack to any size.
    while (!m_result.isCompleted() && m_reply->bytesAvailable() > 0) {
        const QByteArray piece = m_reply->read(chunkSize);
        if (piece.isEmpty()) {
            return;
        }
        m_body += piece;
        if (m_body.size() > m_request.options.maxBodySize.value_or(defaultMaxBodySize)) {
            fail(HttpErrorKind::unknown, "The response is too large");
        }
    }
}

void HttpExchange::finish() {
    readBody();
    const QNetworkReply::NetworkError error = m_reply->error();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool wantedToResend = error == QNetworkReply::ContentReSendError;
    if (m_hasBadCertificate) {
        fail(HttpErrorKind::badCertificate, m_reply->errorString());
    } else if (error == QNetworkReply::TimeoutError && m_phase == Phase::connecting) {
        // The operating system gave up before we did.
        fail(HttpErrorKind::connectTimeout, m_reply->errorString());
    } else if (wantedToResend && status == 0) {
        fail(HttpErrorKind::connectionError, "Connection closed");
    } else if (isConnectionFailure(error)) {
        fail(HttpErrorKind::connectionError, m_reply->errorString());
    } else if (status >= 400 || (status > 0 && error == QNetworkReply::NoError) || wantedToResend) {
        if (headersFit()) {
            m_result.complete({.url = m_request.url, .status = status, .headers = headersOf(*m_reply), .body = m_body});
            end();
        }
    } else {
        fail(HttpErrorKind::unknown, "The response cannot be read");
    }
}

void HttpExchange::fail(HttpErrorKind kind, const QString& text) {
    // A connect time-out promises that nothing was sent, which no longer holds once a server has redirected us.
    if (kind == HttpErrorKind::connectTimeout && m_isRedirected) {
        kind = HttpErrorKind::receiveTimeout;
    }
    m_result.fail(HttpError(kind, text, m_isRedirected || m_phase != Phase::connecting));
    end();
}

void HttpExchange::end() {
    m_timeout.cancel();
    m_cancellation.cancel();
    m_expiration.cancel();
    if (m_reply != nullptr) {
        // Not aborted: an error of the reply may be on its way already, and Qt warns when a reply fails twice. The
        // exchange goes on the next turn with its manager and the reply, which closes the connection.
        m_reply->disconnect(this);
    }
    deleteLater();
}

} // namespace veltora
