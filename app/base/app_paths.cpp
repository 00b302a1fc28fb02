#include "base/app_paths.h"

#include <QStandardPaths>

namespace veltora {

AppPaths AppPaths::standard() {
    const auto location = &QStandardPaths::writableLocation;
    const QString downloads = location(QStandardPaths::DownloadLocation);
    return {.home = location(QStandardPaths::GenericDataLocation) + "/veltora",
            .downloads = downloads.isEmpty() ? std::nullopt : std::optional(downloads),
            .temporary = location(QStandardPaths::TempLocation),
            .cache = location(QStandardPaths::GenericCacheLocation) + "/veltora"};
}

QString AppPaths::profileFilePath(Id profileId) const {
    return profilesDirectoryPath() + '/' + QString::number(profileId) + ".yaml";
}

QString AppPaths::providersDirectoryPath(Id profileId) const {
    return profilesDirectoryPath() + "/providers/" + QString::number(profileId);
}

QString AppPaths::scriptFilePath(Id scriptId) const {
    return scriptsDirectoryPath() + '/' + QString::number(scriptId) + ".js";
}

QString AppPaths::tempDownloadPath() const {
    return temporary + "/temp" + timeRandomId();
}

} // namespace veltora
