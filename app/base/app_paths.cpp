#include "base/app_paths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStandardPaths>

namespace veltora {

AppPaths AppPaths::standard() {
    const auto location = &QStandardPaths::writableLocation;
    const QString downloads = location(QStandardPaths::DownloadLocation);
    const QString cache = location(QStandardPaths::GenericCacheLocation) + "/veltora";
    return {.home = location(QStandardPaths::GenericDataLocation) + "/veltora",
            .downloads = downloads.isEmpty() ? std::nullopt : std::optional(downloads),
            .temporary = cache + "/temporary",
            .cache = cache};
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
    return temporary + '/' + tempDownloadPrefix + timeRandomId();
}

QString AppPaths::socketPath(const QString& name) const {
    // The shortest limit of a socket's path, that of macOS, less its terminating zero and some room.
    constexpr int longestPath = 100;
    const QString inHome = home + '/' + name + ".sock";
    if (QFile::encodeName(inHome).size() <= longestPath) {
        return inHome;
    }
    const QByteArray hash = QCryptographicHash::hash(home.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/veltora-" + hash + '-' + name +
           ".sock";
}

} // namespace veltora
