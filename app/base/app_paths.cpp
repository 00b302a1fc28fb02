#include "base/app_paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace veltora {
namespace {

/// A folder, not a link to one, of this user's and closed to everyone else.
bool isPrivateFolder(const QString& path) {
    struct stat status{};
    constexpr mode_t ownerOnly = 0700;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 07777) == ownerOnly;
}

/// The system's runtime folder when it is the user's alone, else the first of a row of our own in the temporary
/// folder that is, made when it is missing: another account may have made those before it, as it may have made the
/// one that Qt falls back to. Every copy walks the same row, so that they meet. Empty when none will do.
QString socketFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime)) {
        return QDir::cleanPath(runtime);
    }
    const QString temporary = qEnvironmentVariable("TMPDIR");
    const QString stem = (QDir::isAbsolutePath(temporary) ? QDir::cleanPath(temporary) : QString("/tmp")) +
                         "/veltora-" + QString::number(::geteuid());
    constexpr int candidates = 16;
    for (int index = 0; index < candidates; ++index) {
        const QString folder = index == 0 ? stem : stem + '-' + QString::number(index);
        const QByteArray encoded = QFile::encodeName(folder);
        if (::mkdir(encoded.constData(), 0700) == 0) {
            ::chmod(encoded.constData(), 0700); // Whatever the umask took away.
        }
        if (isPrivateFolder(folder)) {
            return folder;
        }
    }
    return {};
}

} // namespace

QString userLocation(QStandardPaths::StandardLocation type, const QString& inUserHome) {
    const QString location = QStandardPaths::writableLocation(type);
    return QDir::isAbsolutePath(location) ? location : QDir::homePath() + inUserHome;
}

AppPaths AppPaths::standard() {
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString cache = userLocation(QStandardPaths::GenericCacheLocation, "/.cache") + "/veltora";
    return {.home = userLocation(QStandardPaths::GenericDataLocation, "/.local/share") + "/veltora",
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
    const QString folder = socketFolder();
    // Better a socket that cannot be made than one in a folder that others may enter.
    return folder.isEmpty() ? inHome : folder + "/veltora-" + hash + '-' + name + ".sock";
}

} // namespace veltora
