#include "core/config/profile_confinement.h"

#include "base/log.h"
#include "base/record_json.h"
#include "core/config/closed_keys.h"
#include "core/config/sections.h"

#include <QCryptographicHash>
#include <QDir>

namespace veltora {
namespace {

/// The core resolves a relative path against the home directory, and the system follows the links along it.
bool leavesHome(const QString& home, const QString& path) {
    if (QDir::isAbsolutePath(path) || QDir::cleanPath(path).section('/', 0, 0) == "..") {
        return true;
    }
    // The part that does not exist yet holds no link; a link that leads nowhere counts as leading out.
    QString existing = QDir::cleanPath(home + '/' + path);
    QString rest;
    while (!QFileInfo(existing).isSymLink() && !QFileInfo::exists(existing)) {
        rest.prepend('/' + QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    const QString resolved = QFileInfo(existing).canonicalFilePath();
    const QString realHome = QFileInfo(home).canonicalFilePath();
    return resolved.isEmpty() || realHome.isEmpty() || !(resolved + rest + '/').startsWith(realHome + '/');
}

/// Only http and https, since the core fetches whatever else it understands too: a `file:` URL among them.
bool isWebUrl(const json::value& url) {
    const QString text = scalarText(url).trimmed();
    const QString scheme = text.left(text.indexOf(':'));
    return text.contains(':') &&
           (scheme.compare("http", Qt::CaseInsensitive) == 0 || scheme.compare("https", Qt::CaseInsensitive) == 0);
}

/// Every spelling of "url" counts, in case the core reads one that we would not.
bool hasOnlyWebUrls(const json::value& provider) {
    const json::object* fields = provider.if_object();
    return fields == nullptr || std::ranges::all_of(*fields, [](const json::key_value_pair& field) {
               return !isSpellingOf(field.key(), "url") || isWebUrl(field.value());
           });
}

/// The texts under every spelling of `key`, the empty ones left out.
QStringList textsOfSpellings(json::object& object, std::string_view key) {
    QStringList texts;
    for (const json::value* value : valuesOfSpellings(object, key)) {
        if (const QString text = scalarText(*value); !text.isEmpty()) {
            texts.append(text);
        }
    }
    return texts;
}

QString fileNameFor(const QString& source) {
    constexpr qsizetype length = 32;
    return QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha256).toHex().first(length);
}

template <class Predicate>
void eraseItems(json::value* list, Predicate isErased) {
    if (json::array* items = list != nullptr ? list->if_array() : nullptr) {
        items->erase(std::remove_if(items->begin(), items->end(), isErased), items->end());
    }
}

/// What names a provider that is left out would make the core refuse the rest: a group's use of it, a rule on it.
void forgetProvider(json::object& config, std::string_view section, std::string_view name) {
    if (section == "proxy-providers") {
        for (json::value& group : itemsAt(config, "proxy-groups")) {
            json::object* fields = group.if_object();
            eraseItems(fields != nullptr ? fields->if_contains("use") : nullptr,
                       [&](const json::value& item) { return scalarText(item) == toQString(name); });
        }
        return;
    }
    const auto isRuleOnIt = [name](const json::value& line) {
        return line.is_string() && isRuleSetLine(line.get_string(), name);
    };
    eraseItems(config.contains("rules") ? &config.at("rules") : nullptr, isRuleOnIt);
    for (json::key_value_pair& subRule : entriesAt(config, "sub-rules")) {
        eraseItems(&subRule.value(), isRuleOnIt);
    }
}

/// Each of `keys` in the core's spelling only, in every mapping of `entries`.
void keepOwnSpellings(std::span<json::value> entries, std::initializer_list<std::string_view> keys) {
    for (json::value& entry : entries) {
        if (json::object* fields = entry.if_object()) {
            for (const std::string_view key : keys) {
                keepOwnSpelling(*fields, key);
            }
        }
    }
}

void dropProvidersOfOtherUrls(json::object& config, std::string_view section) {
    json::object* providers = config.contains(section) ? config.at(section).if_object() : nullptr;
    if (providers == nullptr) {
        return;
    }
    std::vector<std::string> refused;
    for (const json::key_value_pair& entry : *providers) {
        if (!hasOnlyWebUrls(entry.value())) {
            refused.emplace_back(entry.key());
        }
    }
    for (const std::string& name : refused) {
        providers->stable_erase(name);
        forgetProvider(config, section, name);
        writeLog(QString("The provider \"%1\" of %2 is left out of the core's configuration: its url is not http or "
                         "https")
                     .arg(toQString(name), toQString(section)),
                 LogLevel::warning);
    }
}

void placeProviders(std::span<json::key_value_pair> providers, const QString& home, const QString& directory) {
    for (json::key_value_pair& entry : providers) {
        json::object* provider = entry.value().if_object();
        if (provider == nullptr) {
            continue;
        }
        const QStringList urls = textsOfSpellings(*provider, "url");
        const QStringList paths = textsOfSpellings(*provider, "path");
        const auto leading = std::ranges::find_if(paths, std::bind_front(leavesHome, home));
        keepOwnSpelling(*provider, "url");
        keepOwnSpelling(*provider, "path");
        if (!urls.isEmpty() || leading != paths.end()) {
            (*provider)["path"] = toJson(QString(directory + '/' + fileNameFor(urls.isEmpty() ? *leading : urls[0])));
        }
    }
}

/// A certificate or key may be given as its text instead of a file.
bool isOutsideFile(const QString& home, const QString& value) {
    return !value.contains("-----BEGIN") && leavesHome(home, value);
}

void confineProxyFiles(std::span<json::value> proxies, const QString& home) {
    for (json::value& proxy : proxies) {
        json::object* fields = proxy.if_object();
        if (fields == nullptr) {
            continue;
        }
        // A WireGuard node's private key is the key itself.
        const bool holdsOwnKey = textAt(proxy, "type").compare("wireguard", Qt::CaseInsensitive) == 0;
        for (const std::string_view key : {"ca", "certificate", "private-key"}) {
            if (key == "private-key" && holdsOwnKey) {
                continue;
            }
            const QStringList files = textsOfSpellings(*fields, key);
            keepOwnSpelling(*fields, key);
            if (std::ranges::any_of(files, std::bind_front(isOutsideFile, home))) {
                fields->stable_erase(key);
                writeLog(QString("The proxy \"%1\" goes to the core without its %2: the file is outside the core's "
                                 "home directory")
                             .arg(textAt(proxy, "name"), toQString(key)),
                         LogLevel::warning);
            }
        }
    }
}

void dropGeoUrlsOfOtherSchemes(json::object& config) {
    json::object* urls = config.contains("geox-url") ? config.at("geox-url").if_object() : nullptr;
    if (urls == nullptr) {
        return;
    }
    std::vector<std::string> refused;
    for (const json::key_value_pair& entry : *urls) {
        if (!isWebUrl(entry.value())) {
            refused.emplace_back(entry.key());
        }
    }
    for (const std::string& name : refused) {
        urls->stable_erase(name);
        writeLog(QString("The geox-url entry \"%1\" is left out of the core's configuration: it is not http or https")
                     .arg(toQString(name)),
                 LogLevel::warning);
    }
}

} // namespace

void confineProfile(json::object& config, const QString& home, const QString& providersDirectory) {
    // The core is to find no other spelling of what is checked here.
    for (const std::string_view section :
         {"proxies", "proxy-groups", "proxy-providers", "rule-providers", "rules", "sub-rules", "ntp", "geox-url"}) {
        keepOwnSpelling(config, section);
    }
    // The groups' keys that the generator reads, also when it wires the chain proxy.
    keepOwnSpellings(itemsAt(config, "proxy-groups"),
                     {"name", "type", "proxies", "use", "include-all", "include-all-proxies", "include-all-providers",
                      "filter", "exclude-filter", "exclude-type", "hidden", "disable-udp"});
    keepOwnSpellings(itemsAt(config, "proxies"), {"name", "type"});
    dropClosedKeys(config);
    dropProvidersOfOtherUrls(config, "proxy-providers");
    dropProvidersOfOtherUrls(config, "rule-providers");
    placeProviders(entriesAt(config, "proxy-providers"), home, providersDirectory + "/proxies");
    placeProviders(entriesAt(config, "rule-providers"), home, providersDirectory + "/rules");
    confineProxyFiles(itemsAt(config, "proxies"), home);
    dropGeoUrlsOfOtherSchemes(config);
}

} // namespace veltora
