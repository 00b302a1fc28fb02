/*
 * Sorts the addresses a page wants to go to by scheme and, for web addresses, by origin.
 * PortalOriginSet holds the normalised origins of the panel, and portalNavigationDecision checks
 * install links first, then app schemes, then schemes without a host, then the web. A
 * default-constructed decision means refusal, so each check that fails simply returns one.
 */
#include "panel/service/portal_policy.h"

#include "platform/deep_links.h"

#include <QUrlQuery>

namespace veltora {
namespace {

const QSet<QString>& appSchemes() {
    static const QSet<QString> schemes{"alipay", "alipays",  "intent", "mailto", "mqqapi", "sms",
                                       "tel",    "unionpay", "upwrp",  "wechat", "weixin", "wxp"};
    return schemes;
}

bool isWeb(const QString& scheme) {
    return scheme == "http" || scheme == "https";
}

/// The "url" of an install link, when it is a web address.
std::optional<QUrl> installTarget(const QUrl& link) {
    if (link.host().toLower() != "install-config") {
        return std::nullopt;
    }
    // The query is form data, in which a plus sign is a blank.
    const QUrlQuery query(link.query(QUrl::FullyEncoded).replace('+', "%20"));
    // The plus signs were replaced while the query was still encoded, which keeps a real plus
    // apart: "a%2Bb+c" is read as "a+b c". Decoding first would turn both into blanks.
    const QUrl target(query.queryItemValue("url", QUrl::FullyDecoded), QUrl::StrictMode);
    if (!target.isValid() || !isWeb(target.scheme().toLower()) || target.host().isEmpty()) {
        return std::nullopt;
    }
    return target;
}

} // namespace

std::optional<QString> portalOriginOf(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || !isWeb(scheme) || url.host().isEmpty()) {
        return std::nullopt;
    }
    // The default port is written out, so https without a port and https with port 443 give the
    // same origin, while http ends in ":80".
    const int port = url.port(scheme == "http" ? 80 : 443);
    return scheme + "://" + url.host().toLower() + ':' + QString::number(port);
}

PortalOriginSet::PortalOriginSet(const QString& baseUrl, const QString& startUrl) {
    for (const QString& address : {baseUrl, startUrl}) {
        // An address without a web origin adds nothing. With an empty set, contains is false for
        // every page and web links are sent outside.
        if (const auto origin = portalOriginOf(QUrl(address, QUrl::StrictMode))) {
            m_origins.insert(*origin);
        }
    }
}

bool PortalOriginSet::contains(const QUrl& url) const {
    const auto origin = portalOriginOf(url);
    return origin && m_origins.contains(*origin);
}

PortalNavigationDecision portalNavigationDecision(const PortalOriginSet& origins, const QString& address) {
    using enum XboardPortalDisposition;
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || scheme.isEmpty()) {
        return {};
    }
    if (deepLinkSchemes().contains(scheme)) {
        const auto target = installTarget(url);
        // An install link with no usable target is refused here and does not reach the later
        // checks.
        return target ? PortalNavigationDecision{importSubscription, *target} : PortalNavigationDecision{};
    }
    if (appSchemes().contains(scheme)) {
        return {openExternally, url};
    }
    if (scheme == "about" || scheme == "blob" || scheme == "data") {
        return {allowInWebView, url};
    }
    if (!isWeb(scheme) || url.host().isEmpty()) {
        return {};
    }
    return {origins.contains(url) ? allowInWebView : openExternally, url};
}

bool isExternallyOpenable(const QUrl& url) {
    // Covers the same web and app addresses that the decision sends outside, but not "about",
    // "blob" or "data", which it keeps in the web view.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && ((isWeb(scheme) && !url.host().isEmpty()) || appSchemes().contains(scheme));
}

} // namespace veltora
