/*
 * Loads the configuration at start-up along one of two ways. Settings of the current version are
 * parsed, given their passwords and returned. All others pass through the migration steps that
 * their version needs and end in applyMigrationData, which imports the records and saves the
 * configuration last. A map marked as current but laid out as version 0 crosses from the first way
 * to the second.
 */
#include "storage/stored_config.h"

#include "storage/db/app_database.h"
#include "storage/legacy_import.h"

namespace veltora {
namespace {

void setInSection(json::object& map, std::string_view section, std::string_view key, const char* value) {
    // Indexing inserts a null when the section is absent. A null, or any value that is not an
    // object, then becomes an empty object, while an existing object keeps its other keys.
    json::value& target = map[section];
    (target.is_object() ? target.get_object() : target.emplace_object())[key] = value;
}

/// None when the map turns out to be in the layout of version 0.
std::optional<Config> readCurrentLayout(const std::optional<json::object>& map) {
    try {
        return configFromJson(map);
    } catch (const Error&) {
        // A top-level "proxiesStyle" is the sign of the version 0 layout. Without it the failure
        // is real damage, and the error goes on to the caller.
        if (map && !member(*map, "proxiesStyle").is_null()) {
            return std::nullopt;
        }
        throw Error("Local data is damaged. A reset is required to fix this issue.");
    }
}

/// The old data goes only when everything else is safe in its new place.
Task<Config> applyMigrationData(PreferencesStore* preferences, AppDatabase* database, MigrationData data) {
    // Parsed before anything is written, so a map that cannot be read fails here with the database
    // untouched.
    Config config = configFromJson(data.configMap);
    if (!data.profiles.isEmpty() || !data.scripts.isEmpty() || !data.rules.isEmpty() || !data.links.isEmpty()) {
        co_await database->importMigrationData(data);
    }
    config = co_await preferences->loadPasswords(config);
    // Has to stay last: if the import or the passwords fail, the exception leaves before this line
    // and the stored settings remain for another try.
    co_await preferences->saveMigratedConfig(config);
    co_return config;
}

} // namespace

Task<Config> loadStoredConfig(PreferencesStore* preferences, MigrationContext context) {
    int version = co_await preferences->readVersion();
    MigrationData data{.configMap = co_await preferences->readConfigMap()};
    if (version == PreferencesStore::currentVersion) {
        if (const auto config = readCurrentLayout(data.configMap)) {
            co_return co_await preferences->loadPasswords(*config);
        }
        // The stored number was wrong about the layout, so the map takes the full path from
        // version 0.
        version = 0;
    }

    // Without a map there is nothing to convert. Both steps are then skipped, and
    // applyMigrationData starts from a default Config.
    if (version == 0 && data.configMap) {
        if (const auto legacy = co_await preferences->readLegacyClashConfig()) {
            (*data.configMap)["patchClashConfig"] = *legacy;
        }
        data = co_await runLegacyMigration(context.paths, *data.configMap, context.clock.now());
    }
    // Version 0 arrives here after the legacy step and version 1 directly, so both get the changes
    // of version 2.
    if (version < PreferencesStore::currentVersion && data.configMap) {
        data.configMap = migrateConfigMapToV2(*data.configMap);
    }
    co_return co_await applyMigrationData(preferences, &context.database, std::move(data));
}

// Overwrites the two values whatever they were. The map is taken by value, so the caller's own
// stays as it was until the result is assigned.
json::object migrateConfigMapToV2(json::object map) {
    setInSection(map, "appSettingProps", "testUrl", defaultTestUrl);
    setInSection(map, "patchClashConfig", "find-process-mode", "off");
    return map;
}

} // namespace veltora
