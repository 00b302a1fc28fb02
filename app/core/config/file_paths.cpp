#include "core/config/file_paths.h"

#include "base/record_json.h"
#include "core/config/sections.h"

#include <QCryptographicHash>
#include <QDir>

namespace veltora {
namespace {

/// The core resolves a relative path against the home directory.
bool leavesHome(const QString& path) {
    return QDir::isAbsolutePath(path) || QDir::cleanPath(path).section('/', 0, 0) == "..";
}

QString fileNameFor(const QString& source) {
    constexpr qsizetype length = 32;
    return QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha256).toHex().first(length);
}

void placeProviders(std::span<json::key_value_pair> providers, const QString& directory) {
    for (json::key_value_pair& entry : providers) {
        json::value& provider = entry.value();
        const QString url = textAt(provider, "url");
        const QString path = textAt(provider, "path");
        if (!url.isEmpty() || leavesHome(path)) {
            provider.as_object()["path"] = toJson(QString(directory + '/' + fileNameFor(url.isEmpty() ? path : url)));
        }
    }
}

} // namespace

void confinePaths(json::object& config, const QString& providersDirectory) {
    placeProviders(entriesAt(config, "proxy-providers"), providersDirectory + "/proxies");
    placeProviders(entriesAt(config, "rule-providers"), providersDirectory + "/rules");
}

void dropControlListeners(json::object& config) {
    for (const char* key : {"external-controller", "external-controller-tls", "external-controller-unix",
                            "external-controller-pipe", "external-controller-cors", "external-doh-server", "secret",
                            "tls", "external-ui", "external-ui-name", "external-ui-url"}) {
        config.stable_erase(key);
    }
}

void confineProfile(json::object& config, const QString& providersDirectory) {
    dropControlListeners(config);
    confinePaths(config, providersDirectory);
}

} // namespace veltora
