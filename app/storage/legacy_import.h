// The import of the oldest stored layout, which kept profiles, scripts and rules in the settings.
// docs/stored-data.md describes that layout.
#pragma once

#include "base/app_paths.h"
#include "base/task.h"
#include "storage/records/migration_data.h"

namespace veltora {

/// Gives everything a new id, and writes the script and profile files under them. The old files stay.
/// `now` is the update time of a script that has none.
Task<MigrationData> runLegacyMigration(const AppPaths& paths, const json::object& configMap, const QDateTime& now);

} // namespace veltora
