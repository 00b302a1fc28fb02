// Where the program keeps its files. Asking for a path creates nothing; the folder of the sockets outside the home is
// found, and made, once.
#pragma once

#include "base/ids.h"

#include <QList>
#include <QStandardPaths>
#include <QString>

#include <optional>

namespace veltora {

/// The start of the name of every file that `AppPaths::tempDownloadPath` gives.
inline const QString tempDownloadPrefix = QStringLiteral("temp");

/// A standard folder of the user's. The XDG rules ignore a relative path in their variables, which Qt takes as it
/// stands; the folder is then where the rules look without the variable, `inUserHome` under the user's home.
QString userLocation(QStandardPaths::StandardLocation type, const QString& inUserHome);

/// Takes the relative folders out of the XDG variables of the environment, as the XDG rules ignore them: Qt would
/// take one as it stands, and even make it in the working folder. For before Qt starts.
void dropRelativeXdgFolders();

/// A folder that was tried for the sockets, and why it would not do.
struct RefusedFolder {
    enum class Reason { otherAccount, openToOthers, notAFolder, cannotBeMade };

    QString path;
    Reason reason = Reason::cannotBeMade;
    /// For `cannotBeMade`, the system's word.
    QString systemError;
    bool operator==(const RefusedFolder&) const = default;
};

/// Where the sockets go when their paths in the home would be too long for a socket.
struct SocketFolder {
    /// Empty when none would do.
    QString path;
    /// Those tried before it, or all of them when none would do.
    QList<RefusedFolder> refused;
};

/// The system's runtime folder when it is this user's alone, else the first of a row of the program's own in the
/// temporary folder that is, made when it is missing. Every copy walks the same row, so that they meet.
SocketFolder findSocketFolder();

struct AppPaths {
    QString home;
    std::optional<QString> downloads;
    /// The program's own: what a killed run leaves here, the next start clears away.
    QString temporary;
    QString cache;

    /// Found once, by `placeSockets`; none while the sockets fit in the home.
    std::optional<SocketFolder> sockets;

    /// The user's standard directories, the sockets' placed.
    static AppPaths standard();
    /// Finds the folder of the sockets when their paths in the home would be too long.
    void placeSockets();

    QString preferencesPath() const { return home + "/preferences.json"; }
    QString databasePath() const { return home + "/database.sqlite"; }
    QString lockFilePath() const { return home + "/veltora.lock"; }
    QString coreConfigPath() const { return home + "/config.yaml"; }
    QString profilesDirectoryPath() const { return home + "/profiles"; }
    QString scriptsDirectoryPath() const { return home + "/scripts"; }

    QString profileFilePath(Id profileId) const;
    QString providersDirectoryPath(Id profileId) const;
    QString scriptFilePath(Id scriptId) const;

    /// A new name on every call.
    QString tempDownloadPath() const;

    /// A socket of this home's program: in the home, unless that path is too long for a socket, else in the folder of
    /// `sockets`. One name serves each start, so that a start replaces what a killed one left and a second copy finds
    /// the first. Without a folder it is the one in the home, which cannot be made.
    QString socketPath(const QString& name) const;
};

} // namespace veltora
