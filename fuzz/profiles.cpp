// A profile as the core reads it out of a subscription: whatever it holds and however it spells its keys, what the
// core is handed keeps none of the keys that a profile may not set.
#include "base/error.h"
#include "core/config/closed_keys.h"
#include "core/config/generator.h"
#include "core/config/profile_confinement.h"
#include "core/config/sections.h"
#include "fuzzing.h"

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
    try {
        generateCoreConfig({.homeDirectory = home.path(),
                            .providersDirectory = home.path() + "/providers",
                            .profile = std::make_shared<const json::object>(std::move(*profile))});
    } catch (const Error&) {
        // Reported to the user as a failure to apply the profile.
    }
    return 0;
}
