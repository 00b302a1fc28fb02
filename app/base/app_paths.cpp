/*
 * Works out paths under the user's data and cache folders, and picks a private folder for sockets
 * whose paths under the home would be too long. `standard` fills in the folders and then has
 * `placeSockets` measure the longest socket name against the home. Only when that does not fit
 * does `findSocketFolder` search, and its result stays in `sockets` for `socketPath` to read.
 * `dropRelativeXdgFolders` edits the process environment, so it has to run before anything reads
 * those variables.
 */
#include "base/app_paths.h"

#include "base/collections.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace veltora {
namespace {

// The shortest limit of a socket's path, that of macOS, less its terminating zero and some room.
constexpr int longestSocketPath = 100;
/// The longest name that `socketPath` is asked for.
const QString longestSocketName = QStringLiteral("links");

/// None when the folder, not a link to one, is this user's and closed to everyone else.
std::optional<RefusedFolder::Reason> problemOf(const QString& path) {
    struct stat status{};
    constexpr mode_t ownerOnly = 0700;
    using enum RefusedFolder::Reason;
    // `lstat` does not follow links, so a link ends as `notAFolder` even when its target would
    // pass.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return cannotBeMade;
    }
    if (!S_ISDIR(status.st_mode)) {
        return notAFolder;
    }
    if (status.st_uid != ::geteuid()) {
        return otherAccount;
    }
    // The mask takes in the setuid, setgid and sticky bits, so only exactly 0700 passes: 0750 is
    // refused, and so is 01700.
    return (status.st_mode & 07777) == ownerOnly ? std::nullopt : std::optional(openToOthers);
}

QString inHome(const QString& home, const QString& name) {
    return home + '/' + name + ".sock";
}

bool fits(const QString& path) {
    // The limit counts encoded bytes, not characters; in UTF-8 an accented letter can take two.
    return QFile::encodeName(path).size() <= longestSocketPath;
}

} // namespace

SocketFolder findSocketFolder() {
    SocketFolder found;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && !problemOf(runtime)) {
        found.path = QDir::cleanPath(runtime);
        return found;
    }
    // Another account may have made those before it, as it may have made the one that Qt falls back to.
    const QString temporary = qEnvironmentVariable("TMPDIR");
    const QString stem = (QDir::isAbsolutePath(temporary) ? QDir::cleanPath(temporary) : QString("/tmp")) +
                         "/veltora-" + QString::number(::geteuid());
    constexpr int candidates = 16;
    // For user 501 without `TMPDIR` the row is /tmp/veltora-501, then /tmp/veltora-501-1 up to
    // /tmp/veltora-501-15.
    for (int index = 0; index < candidates; ++index) {
        const QString folder = index == 0 ? stem : stem + '-' + QString::number(index);
        const QByteArray encoded = QFile::encodeName(folder);
        QString systemError;
        if (::mkdir(encoded.constData(), 0700) == 0) {
            ::chmod(encoded.constData(), 0700); // Whatever the umask took away.
        } else if (errno != EEXIST) {
            systemError = QString::fromLocal8Bit(std::strerror(errno));
        }
        // Asked whether or not `mkdir` made the folder: one that existed already is taken if it
        // passes, which is how a later start gets the same one.
        const auto problem = problemOf(folder);
        if (!problem) {
            found.path = folder;
            return found;
        }
        found.refused.append({.path = folder, .reason = *problem, .systemError = systemError});
    }
    return found;
}

void dropRelativeXdgFolders() {
    static const QRegularExpression folderVariable(R"(\AXDG_\w+_(HOME|DIR|DIRS)\z)");
    for (const QString& entry : QProcessEnvironment::systemEnvironment().keys()) {
        if (!folderVariable.match(entry).hasMatch()) {
            continue;
        }
        const QByteArray name = entry.toUtf8();
        const QStringList folders = qEnvironmentVariable(name.constData()).split(':', Qt::SkipEmptyParts);
        const QStringList absolute =
            filtered(folders, [](const QString& folder) { return QDir::isAbsolutePath(folder); });
        // A list with nothing absolute left is unset, so that the default applies;
        // XDG_DATA_DIRS=/usr/share:data becomes /usr/share.
        if (absolute.isEmpty()) {
            qunsetenv(name.constData());
        } else if (absolute != folders) {
            qputenv(name.constData(), QFile::encodeName(absolute.join(':')));
        }
    }
}

QString userLocation(QStandardPaths::StandardLocation type, const QString& inUserHome) {
    const QString location = QStandardPaths::writableLocation(type);
    return QDir::isAbsolutePath(location) ? location : QDir::homePath() + inUserHome;
}

AppPaths AppPaths::standard() {
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString cache = userLocation(QStandardPaths::GenericCacheLocation, "/.cache") + "/veltora";
    AppPaths paths{.home = userLocation(QStandardPaths::GenericDataLocation, "/.local/share") + "/veltora",
                   .downloads = downloads.isEmpty() ? std::nullopt : std::optional(downloads),
                   .temporary = cache + "/temporary",
                   .cache = cache};
    paths.placeSockets();
    return paths;
}

void AppPaths::placeSockets() {
    // "/links.sock" adds 11 bytes, so a home of 89 bytes still fits and one of 90 does not.
    sockets = fits(inHome(home, longestSocketName)) ? std::nullopt : std::optional(findSocketFolder());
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
    // Each name is measured by itself: with a home of 90 bytes "links" moves out, while a name of
    // four letters stays.
    const QString path = inHome(home, name);
    if (fits(path) || !sockets || sockets->path.isEmpty()) {
        // Better a socket that cannot be made than one in a folder that others may enter.
        return path;
    }
    // Several homes can share the folder, so 16 hex digits of the home's hash keep their sockets
    // apart, and the same home gets the same name at each start.
    const QByteArray hash = QCryptographicHash::hash(home.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return sockets->path + "/veltora-" + hash + '-' + name + ".sock";
}

} // namespace veltora
