// A profile as the core reads it out of a subscription: whatever it holds and however it spells its keys, what the
// core is handed keeps none of the keys that a profile may not set, and no node of it names a file outside the home
// directory.
#include "base/error.h"
#include "core/config/closed_keys.h"
#include "core/config/generator.h"
#include "core/config/profile_confinement.h"
#include "core/config/sections.h"
#include "fuzzing.h"

#include <QDir>
#include <QTemporaryDir>

namespace veltora {
namespace {

bool holdsClosedKey(const json::object& config) {
    return std::ranges::any_of(config, [](const json::key_value_pair& entry) {
        return std::ranges::any_of(closedKeys(), [&](const ClosedKey& closed) {
            const json::object* section = entry.value().if_object();
            return closed.section.empty() ? isSpellingOf(entry.key(), closed.key)
                                          : isSpellingOf(entry.key(), closed.section) && section != nullptr &&
                                                std::ranges::any_of(*section, [&](const json::key_value_pair& field) {
                                                    return isSpellingOf(field.key(), closed.key);
                                                });
        });
    });
}

/// An absolute path, or one that climbs out, under any spelling of a file's key at any depth of `value`. A WireGuard
/// node's own private key is the key itself.
bool namesFileOutside(const json::value& value, bool isTopOfWireGuard) {
    if (const json::array* items = value.if_array()) {
        return std::ranges::any_of(*items, [](const json::value& item) { return namesFileOutside(item, false); });
    }
    const json::object* fields = value.if_object();
    return fields != nullptr && std::ranges::any_of(*fields, [&](const json::key_value_pair& field) {
               const bool isFile = std::ranges::any_of(std::array{"ca", "certificate", "private-key"}, [&](auto key) {
                   return isSpellingOf(field.key(), key) && !(isTopOfWireGuard && isSpellingOf(key, "private-key"));
               });
               const QString path = QDir::cleanPath(scalarText(field.value()));
               return (isFile && (path.startsWith('/') || path.section('/', 0, 0) == "..")) ||
                      namesFileOutside(field.value(), false);
           });
}

bool holdsFileOutside(const json::object& config) {
    const auto isBad = [](const json::value& node) {
        return namesFileOutside(node, textAt(node, "type").compare("wireguard", Qt::CaseInsensitive) == 0);
    };
    bool found = std::ranges::any_of(itemsAt(config, "proxies"), isBad);
    for (const json::key_value_pair& provider : entriesAt(config, "proxy-providers")) {
        found = found || (provider.value().is_object() &&
                          std::ranges::any_of(itemsAt(provider.value().get_object(), "payload"), isBad));
    }
    return found;
}

} // namespace
} // namespace veltora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltora;
    static const QTemporaryDir home;
    std::optional<json::object> profile;
    fuzz::expectingFailures([&] { profile = parseJsonObject(fuzz::bytesOf(data, size)); });
    if (!profile) {
        return 0;
    }
    json::object confined = *profile;
    LeftOut leftOut;
    confineProfile(confined, home.path(), home.path() + "/providers", leftOut);
    fuzz::require(!holdsClosedKey(confined), "no spelling of a closed key is left");
    fuzz::require(!holdsFileOutside(confined), "no node names a file outside the home directory");
    try {
        generateCoreConfig({.homeDirectory = home.path(),
                            .providersDirectory = home.path() + "/providers",
                            .profile = std::make_shared<const json::object>(std::move(*profile))});
    } catch (const Error&) {
        // Reported to the user as a failure to apply the profile.
    }
    return 0;
}
