/*
 * Names the geo data files and puts the missing ones into the home directory.
 */
#include "core/geo_files.h"

#include "base/files.h"

#include <QFileInfo>

namespace veltora {

QString geoFileName(GeoResource resource) {
    // The order must follow the values of `GeoResource`, which index this list: value 0 gives
    // "GEOIP.metadb".
    static const QStringList names{"GEOIP.metadb", "ASN.mmdb", "GEOIP.dat", "GEOSITE.dat"};
    return names[static_cast<int>(resource)];
}

void copyGeoFiles(const QString& fromDirectory, const QString& home) {
    for (const GeoResource resource : valuesOf<GeoResource>()) {
        const QString source = fromDirectory + '/' + geoFileName(resource);
        const QString target = home + '/' + geoFileName(resource);
        // A source that is missing or is a directory is passed over without an error.
        if (QFileInfo(source).isFile() && !QFileInfo::exists(target)) {
            writeFileCreating(target, readFile(source));
        }
    }
}

} // namespace veltora
