// Reading the settings at start-up, and migrating those of older versions.
#pragma once

#include "storage/preferences_store.h"

namespace veltora {

class AppDatabase;

/// What a migration works with. All of it must live as long as the preferences.
struct MigrationContext {
    const AppPaths& paths;
    const Clock& clock;
    AppDatabase& database;
};

/// The `Config` to start with, passwords included. Settings of the current version are only read. When a migration
/// fails, the preferences stay as they were, so that the next start tries again.
Task<Config> loadStoredConfig(PreferencesStore* preferences, MigrationContext context);

json::object migrateConfigMapToV2(json::object map);

} // namespace veltora
