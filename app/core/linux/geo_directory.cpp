/*
 * Looks beside the executable: /opt/app/program gives /opt/app/geo.
 */
#include "core/geo_files.h"

#include <QCoreApplication>

namespace veltora {

QString standardGeoDirectory() {
    return QCoreApplication::applicationDirPath() + "/geo";
}

} // namespace veltora
