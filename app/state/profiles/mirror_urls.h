// A panel's subscription can be fetched from any of its hosts. These find its token and build those addresses.
#pragma once

#include <QStringList>
#include <QUrl>

#include <optional>

namespace veltora {

/// Also trims white space.
QString trimTrailingSlashes(QString text);

/// None unless the text is an http or https address with a host.
std::optional<QUrl> parseWebUrl(const QString& text);

/// The one line of text that a Base64 token stands for.
std::optional<QString> decodeBase64Token(const QString& text);

/// The query for a mirror, "token" first and percent-encoded; none when the address carries no usable token in its
/// query, its fragment or its path.
std::optional<QString> subscriptionTokenQuery(const QUrl& url);

/// The subscription's address on each host, and then the address itself.
QStringList panelMirrorUrls(const QStringList& hosts, const QString& url);

} // namespace veltora
