#include "core/config/profile_confinement.h"

#include "base/record_json.h"
#include "core/config/chain_wiring.h"
#include "core/config/closed_keys.h"
#include "core/config/sections.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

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
void keepOwnSpellings(std::span<json::value> entries, std::span<const std::string_view> keys, const QString& where,
                      LeftOut& leftOut) {
    for (json::value& entry : entries) {
        if (json::object* fields = entry.if_object()) {
            for (const std::string_view key : keys) {
                keepOwnSpelling(*fields, key, where, leftOut);
            }
        }
    }
}

void dropProvidersOfOtherUrls(json::object& config, std::string_view section, LeftOut& leftOut) {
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
        leftOut.add(QString("provider \"%1\" of %2").arg(toQString(name), toQString(section)),
                    "its url is not http or https");
    }
}

void placeProviders(json::object& config, std::string_view section, const QString& home, const QString& directory,
                    LeftOut& leftOut) {
    for (json::key_value_pair& entry : entriesAt(config, section)) {
        json::object* provider = entry.value().if_object();
        if (provider == nullptr) {
            continue;
        }
        const QString where = QString(" of the provider \"%1\" of %2").arg(toQString(entry.key()), toQString(section));
        const QStringList urls = textsOfSpellings(*provider, "url");
        const QStringList paths = textsOfSpellings(*provider, "path");
        const auto leading = std::ranges::find_if(paths, std::bind_front(leavesHome, home));
        keepOwnSpelling(*provider, "url", where, leftOut);
        keepOwnSpelling(*provider, "path", where, leftOut);
        if (leading != paths.end()) {
            leftOut.add("path" + where, "it leads out of the core's home directory, so the provider keeps its file in "
                                        "the program's folder instead");
        }
        if (!urls.isEmpty() || leading != paths.end()) {
            (*provider)["path"] = toJson(QString(directory + '/' + fileNameFor(urls.isEmpty() ? *leading : urls[0])));
        }
    }
}

/// The keys of a node's options, at any depth, whose value the core reads as a file or as the file's text.
constexpr std::array<std::string_view, 3> fileKeys{"ca", "certificate", "private-key"};

/// Whole PEM blocks and nothing else: Base64 and the headers of an encrypted key between each BEGIN and END line. Such
/// a text has no "." and starts with a "-", so read as a path it stays inside the home directory too. No block runs
/// into the next, which keeps the match linear on a text of many.
bool isPemText(const QString& text) {
    static const QRegularExpression blocks(R"(\A(?:-----BEGIN ([A-Z0-9]+(?: [A-Z0-9]+)*)-----)"
                                           R"((?:[A-Za-z0-9+/=:,\s]|-(?!----))*+-----END \1-----\s*)+\z)");
    return blocks.match(text).hasMatch();
}

bool isConfinedFile(const QString& home, const json::value& value) {
    if (value.is_null()) {
        return true;
    }
    const QString text = scalarText(value);
    return (value.is_string() || value.is_int64()) && (isPemText(text) || !leavesHome(home, text));
}

struct Node {
    /// " of the proxy …", as the log names it.
    QString where;
    /// A WireGuard node's own private key is the key itself.
    bool holdsOwnKey = false;
};

/// The files of every mapping inside `value`, which lies at `place` in the node ("plugin-opts/").
void confineFiles(json::value& value, const QString& place, const Node& node, const QString& home, LeftOut& leftOut) {
    if (json::array* items = value.if_array()) {
        for (json::value& item : *items) {
            confineFiles(item, place, node, home, leftOut);
        }
        return;
    }
    json::object* fields = value.if_object();
    if (fields == nullptr) {
        return;
    }
    for (const std::string_view key : fileKeys) {
        if (key == "private-key" && node.holdsOwnKey && place.isEmpty()) {
            continue;
        }
        const std::vector<json::value*> files = valuesOfSpellings(*fields, key);
        if (std::ranges::all_of(files, [&](const json::value* file) { return isConfinedFile(home, *file); })) {
            keepOwnSpelling(*fields, key, (place.isEmpty() ? "" : " in " + place.chopped(1)) + node.where, leftOut);
        } else {
            eraseSpellingsOf(*fields, key);
            leftOut.add(place + toQString(key) + node.where,
                        "it is neither a PEM text nor a file inside the core's home directory");
        }
    }
    for (json::key_value_pair& field : *fields) {
        // Not a dot, which the log's masking would take for a domain's.
        confineFiles(field.value(), place + toQString(field.key()) + '/', node, home, leftOut);
    }
}

/// The nodes of the profile and those of its inline providers, which are part of the profile too.
void confineNodeFiles(json::object& config, const QString& home, LeftOut& leftOut) {
    const auto confineNodes = [&](std::span<json::value> nodes, const QString& provider) {
        const QString payload = provider.isEmpty() ? QString() : " in the payload of " + provider;
        keepOwnSpellings(nodes, std::array<std::string_view, 2>{"name", "type"},
                         provider.isEmpty() ? QString(" in proxies") : payload, leftOut);
        for (json::value& node : nodes) {
            const bool isWireGuard = textAt(node, "type").compare("wireguard", Qt::CaseInsensitive) == 0;
            confineFiles(node, {},
                         {.where = QString(" of the proxy \"%1\"%2").arg(textAt(node, "name"), payload),
                          .holdsOwnKey = isWireGuard},
                         home, leftOut);
        }
    };
    confineNodes(itemsAt(config, "proxies"), {});
    for (json::key_value_pair& entry : entriesAt(config, "proxy-providers")) {
        if (json::object* provider = entry.value().if_object()) {
            const QString name = QString("the provider \"%1\"").arg(toQString(entry.key()));
            keepOwnSpelling(*provider, "payload", " of " + name, leftOut);
            confineNodes(itemsAt(*provider, "payload"), name);
        }
    }
}

void dropGeoUrlsOfOtherSchemes(json::object& config, LeftOut& leftOut) {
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
        leftOut.add(QString("geox-url entry \"%1\"").arg(toQString(name)), "it is not http or https");
    }
}

} // namespace

void confineProfile(json::object& config, const QString& home, const QString& providersDirectory, LeftOut& leftOut) {
    // The core is to find no other spelling of what is checked here.
    for (const std::string_view section :
         {"proxies", "proxy-groups", "proxy-providers", "rule-providers", "rules", "sub-rules", "ntp", "geox-url"}) {
        keepOwnSpelling(config, section, {}, leftOut);
    }
    keepOwnSpellings(itemsAt(config, "proxy-groups"), groupKeysRead, " in proxy-groups", leftOut);
    dropClosedKeys(config, leftOut);
    dropProvidersOfOtherUrls(config, "proxy-providers", leftOut);
    dropProvidersOfOtherUrls(config, "rule-providers", leftOut);
    placeProviders(config, "proxy-providers", home, providersDirectory + "/proxies", leftOut);
    placeProviders(config, "rule-providers", home, providersDirectory + "/rules", leftOut);
    confineNodeFiles(config, home, leftOut);
    dropGeoUrlsOfOtherSchemes(config, leftOut);
}

} // namespace veltora
