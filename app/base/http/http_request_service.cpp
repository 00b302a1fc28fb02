#include "base/http/http_request_service.h"

#include "base/text.h"

namespace veltora {
namespace {

constexpr const char* browserUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 "
                                         "(KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36";
constexpr qsizetype maxHeaderValueLength = 512;

/// The parameters of a header's value, by their names in lower case.
QHash<QString, QString> parametersOf(const QString& header) {
    static const QRegularExpression parameter(
        R"re((?:^|;)\s*+([^\s=;]++)\s*+=\s*+(?:"((?:[^"\\]|\\.)*+)"|([^;]*+)))re");
    static const QRegularExpression escape(R"(\\(.))");
    QHash<QString, QString> parameters;
    for (const QRegularExpressionMatch& match : parameter.globalMatch(header)) {
        parameters.insert(match.captured(1).toLower(), match.hasCaptured(2) ? match.captured(2).replace(escape, "\\1")
                                                                            : match.captured(3).trimmed());
    }
    return parameters;
}

} // namespace

HttpRequestService::HttpRequestService(Clock& clock, ProxyChooser chooseProxy)
    : m_generalClient(clock, {.headers = {{"User-Agent", browserUserAgent}}}, std::move(chooseProxy)),
      m_subscriptionClient(clock, {.connectTimeout = 15s, .sendTimeout = 15s, .receiveTimeout = 30s},
                           proxyFromEnvironment) {
    setCustomUserAgent(std::nullopt);
}

void HttpRequestService::setCustomUserAgent(const std::optional<QString>& userAgent) {
    m_userAgent = firstNonBlank(sanitizeHeaderValue(userAgent.value_or(QString())), {defaultUserAgent});
    m_subscriptionClient.setDefaultHeader("User-Agent", m_userAgent);
}

HttpOptions HttpRequestService::userAgentOptions() const {
    return {.headers = {{"User-Agent", m_userAgent}}};
}

QString sanitizeHeaderValue(const QString& text) {
    const QString value = text.trimmed();
    return value.size() <= maxHeaderValueLength && HttpHeaders::isValidValue(value) ? value : QString();
}

HttpOptions requestOptionsWith(const HttpOptions& options, Milliseconds connectTimeout, bool followRedirects,
                               Milliseconds receiveTimeout) {
    return {.headers = options.headers,
            .connectTimeout = connectTimeout,
            .sendTimeout = 5s,
            .receiveTimeout = receiveTimeout,
            .followRedirects = followRedirects};
}

std::optional<QString> fileNameFromContentDisposition(const std::optional<QString>& header) {
    const auto parameters = parametersOf(header.value_or(QString()));
    if (const QStringList pieces = parameters.value("filename*").split("''"); pieces.size() > 1) {
        return QUrl::fromPercentEncoding(pieces[1].toUtf8());
    }
    return parameters.contains("filename") ? std::optional(parameters["filename"]) : std::nullopt;
}

} // namespace veltora
