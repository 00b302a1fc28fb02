/*
 * Resolves the update host's TXT records, decodes them into one JSON announcement and compares its
 * version with our own. The announcement's fields may go by several names; a missing version fails
 * the check, while missing notes or a missing link just stay empty.
 */
#include "core/lookups/update_check.h"

#include "base/log.h"
#include "base/text.h"
#include "core/config/sections.h"
#include "core/lookups/dns_over_https.h"

#include <QVersionNumber>

namespace veltora {
namespace {

constexpr Milliseconds resolverLimit = 10s;

// The order of `keys` is their priority, and a blank text gives way to the next key.
QString firstText(const json::value& announcement, const QList<const char*>& keys) {
    return firstNonBlank({}, mapped(keys, [&](const char* key) { return std::optional(textAt(announcement, key)); }));
}

QString webUrlOrEmpty(const QString& text) {
    const QUrl url(text);
    const bool isWeb = url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
    return isWeb ? text : QString();
}

UpdateInfo readAnnouncement(const json::value& announcement) {
    return {.version = firstText(announcement, {"version", "version_name", "versionName", "latest_version",
                                                "latestVersion", "tag_name", "tagName"}),
            .body = firstText(announcement, {"body", "notes", "release_notes", "releaseNotes", "description"}),
            .downloadUrl =
                webUrlOrEmpty(firstText(announcement, {"download_url", "downloadUrl", "asset_url", "assetUrl", "url",
                                                       "html_url", "htmlUrl", "update_url"}))};
}

/// Only the numbers count: "v4.1.0+7" is 4.1.
QVersionNumber versionNumberOf(const QString& text) {
    // Parsing stops at the first part that is not a number. Without `normalized`, `QVersionNumber`
    // would rank 4.1.0 above 4.1 and report an update between equal versions.
    const auto number = QVersionNumber::fromString(text.startsWith('v', Qt::CaseInsensitive) ? text.sliced(1) : text);
    if (number.isNull()) {
        throw Error("The update information has no valid version");
    }
    return number.normalized();
}

} // namespace

QStringList releaseNotesOf(const UpdateInfo& update) {
    QStringList notes;
    for (const QString& line : update.body.split('\n')) {
        // Trimming first lets indented lines and lines ending in "\r" count: "  - Faster start"
        // gives "Faster start". A lone "- " shrinks to "-" and is left out.
        if (const QString text = line.trimmed(); text.startsWith("- ")) {
            notes << text.sliced(2).trimmed();
        }
    }
    return notes;
}

Task<std::optional<UpdateInfo>> checkForUpdate(HttpClient* client, QString updateHost, QStringList resolvers,
                                               QString ownVersion) {
    if (updateHost.isEmpty()) {
        co_return std::nullopt;
    }
    try {
        const QStringList texts = co_await resolveTxtOverHttps(
            client, updateHost, resolvers,
            {.connectTimeout = resolverLimit, .sendTimeout = resolverLimit, .receiveTimeout = resolverLimit});
        const UpdateInfo update = readAnnouncement(parseJson(decodeTxtPayload(texts)));
        // An equal version is not an update. Either text can throw, our own version included.
        co_return versionNumberOf(update.version) > versionNumberOf(ownVersion) ? std::optional(update) : std::nullopt;
    } catch (const Error&) {
        writeLog("checkForUpdate failed", LogLevel::warning);
        // Passed on so that the caller can tell a failed check from having no update.
        throw;
    }
}

} // namespace veltora
