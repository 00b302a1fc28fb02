/*
 * Sends the same TXT question to one resolver after another until one gives a usable answer.
 * `askResolver` makes a single attempt and throws for whatever is wrong with it;
 * `resolveTxtOverHttps` catches that and moves on.
 */
#include "core/lookups/dns_over_https.h"

#include "core/lookups/dns_message.h"

#include <QRandomGenerator>

namespace veltora {
namespace {

constexpr const char* messageType = "application/dns-message";
constexpr qsizetype maxMessageSize = 65535;

Task<QStringList> askResolver(HttpClient* client, QString name, QUrl resolver, HttpOptions options) {
    // A fresh 16-bit number for each attempt, which `parseTxtAnswer` demands back in the answer.
    const auto id = static_cast<quint16>(QRandomGenerator::system()->generate());
    options.headers.set("Accept", messageType);
    options.headers.set("Content-Type", messageType);
    const HttpResponse response =
        co_await client->send({.method = "POST", .url = resolver, .body = buildTxtQuery(name, id), .options = options});
    // Checks the response's URL, not the one asked for, and does so before any byte is parsed.
    if (response.url.scheme() != "https" || response.body.isEmpty() || response.body.size() > maxMessageSize) {
        throw Error("Invalid DNS-over-HTTPS response");
    }
    const QStringList texts = parseTxtAnswer(response.body, id);
    if (texts.isEmpty()) {
        throw Error("The name has no TXT record");
    }
    co_return texts;
}

} // namespace

Task<QStringList> resolveTxtOverHttps(HttpClient* client, QString name, QStringList resolvers, HttpOptions limits) {
    // Stays as it is only when the list is empty; otherwise the error names the last resolver's
    // failure.
    QString lastFailure = "No resolver is configured";
    for (const QString& resolver : resolvers) {
        try {
            co_return co_await askResolver(client, name, resolver.trimmed(), limits);
        } catch (const Error& error) {
            lastFailure = errorText(error);
        }
    }
    throw Error("Unable to resolve DNS TXT config: " + lastFailure);
}

} // namespace veltora
