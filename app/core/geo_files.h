// The geo data files that come with the program.
#pragma once

#include "storage/settings/patch_clash_config.h"

namespace veltora {

/// The name under which the core looks for it in the home directory.
QString geoFileName(GeoResource resource);

/// Blocks. Copies the files that exist, but never over one at home, which the core may have updated.
void copyGeoFiles(const QString& fromDirectory, const QString& home);

/// Where the packager puts them.
QString standardGeoDirectory();

} // namespace veltora
