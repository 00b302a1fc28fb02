#include "panel/site/site_config.h"

#include "base/build_config.h"
#include "base/http/http_request_service.h"
#include "base/record_json.h"
#include "base/text.h"
#include "panel/client/panel_json.h"
#include "state/profiles/mirror_urls.h"

#include <QRegularExpression>

namespace veltora {
namespace {

constexpr qsizetype maxUrlLength = 2048;
constexpr std::size_t maxHostCount = 16;

QString boundedText(const json::value& value, qsizetype maxLength = maxUrlLength) {
    const QString text = value.is_string() ? toQString(value.get_string()).trimmed() : QString();
    return text.size() <= maxLength ? text : QString();
}

QString httpsUrlOf(const json::value& value) {
    return normalizeHttpsUrl(boundedText(value));
}

/// An invitation code is glued onto the end of this link, so a final slash is part of it.
QString prefixUrlOf(const json::value& value) {
    const QString trimmed = boundedText(value).trimmed();
    return normalizeHttpsUrl(trimmed).isEmpty() ? QString() : trimmed;
}

QStringList parseHostList(const json::value& value) {
    QStringList hosts;
    if (const json::array* items = value.if_array()) {
        for (std::size_t index = 0; index < std::min(items->size(), maxHostCount); ++index) {
            if (const QString host = httpsUrlOf((*items)[index]); !host.isEmpty() && !hosts.contains(host)) {
                hosts << host;
            }
        }
    }
    return hosts;
}

bool isDnsLabel(const QString& text) {
    static const QRegularExpression pattern(R"(\A[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?\z)");
    return pattern.match(text).hasMatch();
}

template <class T>
void replaceUnlessEmpty(T& target, const T& value) {
    if (!value.isEmpty()) {
        target = value;
    }
}

std::optional<json::value> tryParseJson(const QString& text) {
    try {
        return parseJson(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

PanelSiteConfig builtInSiteConfig() {
    const QStringList hosts = parseHostList(toJson(QString(build::siteHosts).split(',')));
    return {.apiBaseUrl = hosts.value(0),
            .configUrl = normalizeHttpsUrl(build::siteConfigUrl),
            .txtDnsName = normalizeDnsName(build::siteConfigDnsName),
            .userAgent = defaultUserAgent,
            .hosts = hosts};
}

bool isSiteConfigUsable(const PanelSiteConfig& config) {
    const QUrl url(config.apiBaseUrl);
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

std::optional<json::object> parseRemoteConfigText(const QString& text, int depth) {
    if (text.isEmpty() || depth >= 5 || text.size() > 2 * remoteConfigLimit) {
        return std::nullopt;
    }
    const QString content = text.mid(text.front() == QChar::ByteOrderMark ? 1 : 0).trimmed();
    const json::value value = tryParseJson(content).value_or(nullptr);
    const json::value& data = value.is_object() ? member(value, "data") : value;
    if (data.is_string()) {
        return parseRemoteConfigText(toQString(data.get_string()), depth + 1);
    }
    if (value.is_object()) {
        return data.is_object() ? data.get_object() : value.get_object();
    }

    const auto bytes = decodeBase64(content.simplified().remove(' '));
    const auto decoded = bytes && bytes->size() <= remoteConfigLimit ? decodeUtf8(*bytes) : std::nullopt;
    return decoded ? parseRemoteConfigText(*decoded, depth + 1) : std::nullopt;
}

PanelSiteConfig parseRemoteConfig(const json::object& document, const PanelSiteConfig& base) {
    const auto at = [&document](std::string_view key) -> const json::value& { return member(document, key); };
    PanelSiteConfig config = base;
    replaceUnlessEmpty(config.hosts, parseHostList(at("hosts")));
    replaceUnlessEmpty(config.apiBaseUrl, config.hosts.value(0));
    replaceUnlessEmpty(config.siteName, boundedText(at("Authentication"), 80));
    replaceUnlessEmpty(config.panelWebUrl, httpsUrlOf(at("host_source")));
    replaceUnlessEmpty(config.userAgent, sanitizeHeaderValue(boundedText(at("userAgent"))));
    config.customerServiceUrl = httpsUrlOf(at("Customer"));
    config.inviteLink = prefixUrlOf(at("InviteLink"));
    config.notice = parseFlexibleBool(at("notice"), base.notice);
    config.exchange = parseFlexibleBool(at("exchange"), base.exchange);
    config.trafficDetails = parseFlexibleBool(at("TrafficDetails"), base.trafficDetails);
    config.onlineTicket = parseFlexibleBool(at("OnlineTicket"), base.onlineTicket);
    return config;
}

std::optional<RemoteConfigCandidate> parseRemoteConfigCandidate(const QString& text, const PanelSiteConfig& base) {
    const auto document = parseRemoteConfigText(text);
    if (!document) {
        return std::nullopt;
    }
    const PanelSiteConfig config = parseRemoteConfig(*document, base);
    return isSiteConfigUsable(config) ? std::optional(RemoteConfigCandidate{config, *document}) : std::nullopt;
}

QString normalizeHttpsUrl(const QString& text) {
    const QString trimmed = text.trimmed();
    const QUrl url(trimmed.size() <= maxUrlLength ? trimmed : QString());
    return url.scheme() == "https" && !url.host().isEmpty() ? trimTrailingSlashes(trimmed) : QString();
}

QString normalizeDnsName(const QString& text) {
    QString name = text.trimmed().toLower();
    name.chop(name.endsWith('.') ? 1 : 0);
    return name.size() <= 253 && std::ranges::all_of(name.split('.'), isDnsLabel) ? name : QString();
}

} // namespace veltora
