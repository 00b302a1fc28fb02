#include "state/profiles/mirror_urls.h"

#include "base/collections.h"
#include "base/text.h"

#include <QUrlQuery>

namespace veltora {
namespace {

QString subscriptionTokenOf(const QUrl& url) {
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (name.toLower() == "token") {
            return value.trimmed();
        }
    }
    return {};
}

QString subscriptionPathToken(const QUrl& url) {
    QStringList segments = mapped(url.path().split('/'), [](const QString& segment) { return segment.trimmed(); });
    segments.removeAll(QString());
    const bool hasToken =
        segments.size() >= 2 && !QStringList{"subscribe", "client", "api"}.contains(segments.last().toLower());
    return hasToken ? segments.last() : QString();
}

bool isPanelSubscribePath(const QUrl& url) {
    return trimTrailingSlashes(url.path()).endsWith("/client/subscribe", Qt::CaseInsensitive);
}

bool isValidSubscriptionToken(const QString& token) {
    static const QRegularExpression pattern(R"(^[a-zA-Z0-9._~-]{1,256}\z)");
    return pattern.match(token).hasMatch();
}

QUrl fragmentSubscriptionUri(QString text) {
    static const QRegularExpression leadingSlashes("^/+");
    const QUrl whole(text);
    return whole.isValid() && !whole.scheme().isEmpty() ? whole
                                                        : QUrl("https://panel.invalid/" + text.remove(leadingSlashes));
}

} // namespace

QString trimTrailingSlashes(QString text) {
    for (text = text.trimmed(); text.endsWith('/');) {
        text.chop(1);
    }
    return text;
}

std::optional<QUrl> parseWebUrl(const QString& text) {
    const QUrl url(text.trimmed());
    const bool isWeb = url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
    return isWeb ? std::optional(url) : std::nullopt;
}

std::optional<QString> decodeBase64Token(const QString& text) {
    static const QRegularExpression oneLine(R"(^[^\r\n\x00]{1,2048}\z)");
    const QString token = decodeUtf8(decodeBase64(text).value_or(QByteArray())).value_or(QString()).trimmed();
    return oneLine.match(token).hasMatch() ? std::optional(token) : std::nullopt;
}

std::optional<QString> subscriptionTokenQuery(const QUrl& url) {
    QUrl target = url;
    if (subscriptionTokenOf(url).isEmpty()) {
        const auto hidden = decodeBase64Token(url.fragment(QUrl::FullyDecoded));
        target = hidden && fragmentSubscriptionUri(*hidden).isValid() ? fragmentSubscriptionUri(*hidden) : url;
    } else if (!isPanelSubscribePath(url)) {
        return std::nullopt;
    }

    const QString token = firstNonBlank(subscriptionTokenOf(target), {subscriptionPathToken(target)});
    if (!isValidSubscriptionToken(token)) {
        return std::nullopt;
    }
    QStringList parameters = target.query(QUrl::FullyEncoded).split('&', Qt::SkipEmptyParts);
    parameters.removeIf([](const QString& parameter) {
        return QStringList{"token", "flag"}.contains(parameter.section('=', 0, 0).toLower());
    });
    return (QStringList{"token=" + token} + parameters).join('&');
}

QStringList panelMirrorUrls(const QStringList& hosts, const QString& url) {
    const auto original = parseWebUrl(url);
    const auto query = original ? subscriptionTokenQuery(*original) : std::nullopt;
    QStringList addresses;
    for (const QString& host : query ? hosts : QStringList()) {
        if (auto mirror = parseWebUrl(host)) {
            const QString base = trimTrailingSlashes(mirror->path());
            mirror->setPath(base + (base.endsWith("/appconnect", Qt::CaseInsensitive) ? "" : "/api/v1") +
                            "/client/subscribe");
            mirror->setQuery(*query);
            addresses << mirror->toString(QUrl::FullyEncoded);
        }
    }
    addresses << url.trimmed();
    addresses.removeDuplicates();
    addresses.removeAll(QString());
    return addresses;
}

} // namespace veltora
