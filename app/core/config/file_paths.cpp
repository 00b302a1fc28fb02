/*
 * Edits a profile in place so that its listener keys are gone and its providers' urls and paths
 * are confined. `confineProfile` first erases the keys, then `confinePaths` drops the providers
 * with a foreign url, along with the rules and group entries that name them, and rewrites the
 * paths of those that remain. `closedControlListeners` serves both as an overlay and as the list
 * of keys to erase.
 */
#include "core/config/file_paths.h"

#include "base/log.h"
#include "base/record_json.h"
#include "core/config/sections.h"

#include <QCryptographicHash>
#include <QDir>

namespace veltora {
namespace {

/// The core resolves a relative path against the home directory, and the system follows the links along it.
bool leavesHome(const QString& home, const QString& path) {
    // An absolute path counts as leaving even when it points into the home directory. Cleaning
    // folds "a/../../b" to "../b", which is refused here, and "a/../b" to "b", which goes on to
    // the link check.
    if (QDir::isAbsolutePath(path) || QDir::cleanPath(path).section('/', 0, 0) == "..") {
        return true;
    }
    // The part that does not exist yet holds no link; a link that leads nowhere counts as leading out.
    QString existing = QDir::cleanPath(home + '/' + path);
    QString rest;
    // Climbs to the deepest part that exists: with only /h/p present, /h/p/new/x.yaml ends as /h/p
    // and a rest of "/new/x.yaml". The link test is needed because `exists` follows links and is
    // false for a dangling one, which would otherwise be climbed past as a plain missing name.
    while (!QFileInfo(existing).isSymLink() && !QFileInfo::exists(existing)) {
        rest.prepend('/' + QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    const QString resolved = QFileInfo(existing).canonicalFilePath();
    const QString realHome = QFileInfo(home).canonicalFilePath();
    // Both sides are resolved, so a home that is itself reached through a link still matches. The
    // closing slashes keep /h2 from passing as inside /h, and let the home directory itself pass.
    return resolved.isEmpty() || realHome.isEmpty() || !(resolved + rest + '/').startsWith(realHome + '/');
}

/// Only http and https, since the core fetches whatever else it understands too: a `file:` URL among them.
bool isWebUrl(const json::value& url) {
    const QString text = scalarText(url).trimmed();
    const QString scheme = text.left(text.indexOf(':'));
    // Without a colon `left(-1)` gives the whole text, so a bare "http" would pass as a scheme but
    // for this test.
    return text.contains(':') &&
           (scheme.compare("http", Qt::CaseInsensitive) == 0 || scheme.compare("https", Qt::CaseInsensitive) == 0);
}

/// Every spelling of "url" counts, in case the core reads one that we would not.
bool hasOnlyWebUrls(const json::value& provider) {
    const json::object* fields = provider.if_object();
    return fields == nullptr || std::ranges::all_of(*fields, [](const json::key_value_pair& field) {
               return foldedKey(field.key()) != "url" || isWebUrl(field.value());
           });
}

QString fileNameFor(const QString& source) {
    constexpr qsizetype length = 32;
    // The same source gives the same name on each run, and hex digits can hold neither a separator
    // nor "..".
    return QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha256).toHex().first(length);
}

template <class Predicate>
void eraseItems(json::value* list, Predicate isErased) {
    // A missing list, or a value that is no list, is left as it is.
    if (json::array* items = list != nullptr ? list->if_array() : nullptr) {
        items->erase(std::remove_if(items->begin(), items->end(), isErased), items->end());
    }
}

json::value* memberOf(json::value& object, std::string_view key) {
    json::object* fields = object.if_object();
    return fields != nullptr && fields->contains(key) ? &fields->at(key) : nullptr;
}

/// What names a provider that is left out would make the core refuse the rest: a group's use of it, a rule on it.
void forgetProvider(json::object& config, std::string_view section, std::string_view name) {
    if (section == "proxy-providers") {
        for (json::value& group : itemsAt(config, "proxy-groups")) {
            eraseItems(memberOf(group, "use"),
                       [&](const json::value& used) { return scalarText(used) == toQString(name); });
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

void dropProvidersOfOtherUrls(json::object& config, std::string_view section) {
    json::object* providers = config.contains(section) ? config.at(section).if_object() : nullptr;
    if (providers == nullptr) {
        return;
    }
    // The names are copied, since erasing during the walk would upset it and a view of the key
    // would not outlive its entry.
    std::vector<std::string> refused;
    for (const json::key_value_pair& entry : *providers) {
        if (!hasOnlyWebUrls(entry.value())) {
            refused.emplace_back(entry.key());
        }
    }
    for (const std::string& name : refused) {
        // Keeps the order of the other providers, which a plain `erase` may change.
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
        json::value& provider = entry.value();
        const QString url = textAt(provider, "url");
        const QString path = textAt(provider, "path");
        // A provider with a url loses its own path unseen. Without one, "../x.yaml" is replaced by
        // a name hashed from that path, and a path that stays inside is kept.
        if (!url.isEmpty() || (!path.isEmpty() && leavesHome(home, path))) {
            provider.as_object()["path"] = toJson(QString(directory + '/' + fileNameFor(url.isEmpty() ? path : url)));
        }
    }
}

} // namespace

void confinePaths(json::object& config, const QString& home, const QString& providersDirectory) {
    dropProvidersOfOtherUrls(config, "proxy-providers");
    dropProvidersOfOtherUrls(config, "rule-providers");
    // Separate folders keep a proxy provider and a rule provider with the same url from sharing a
    // file.
    placeProviders(entriesAt(config, "proxy-providers"), home, providersDirectory + "/proxies");
    placeProviders(entriesAt(config, "rule-providers"), home, providersDirectory + "/rules");
}

json::object closedControlListeners() {
    return {{"external-controller-tls", ""},  {"external-controller-unix", ""},
            {"external-controller-pipe", ""}, {"external-controller-cors", json::object()},
            {"external-doh-server", ""},      {"secret", ""},
            {"tls", json::object()},          {"external-ui", ""},
            {"external-ui-name", ""},         {"external-ui-url", ""},
            {"listeners", json::array()},     {"tunnels", json::array()},
            {"tuic-server", json::object()}};
}

void dropControlListeners(json::object& config) {
    // Erased by name because the closed list lacks it. Settings that write this key must therefore
    // come after this call.
    eraseSpellingsOf(config, "external-controller");
    for (const auto& entry : closedControlListeners()) {
        eraseSpellingsOf(config, toQString(entry.key()));
    }
}

void confineProfile(json::object& config, const QString& home, const QString& providersDirectory) {
    dropControlListeners(config);
    confinePaths(config, home, providersDirectory);
}

} // namespace veltora
