// Where the program keeps its files. Asking for a path creates nothing, but the folder of a socket outside the home.
#pragma once

#include "base/ids.h"

#include <QStandardPaths>
#include <QString>

#include <optional>

namespace veltora {

/// The start of the name of every file that `AppPaths::tempDownloadPath` gives.
inline const QString tempDownloadPrefix = QStringLiteral("temp");

/// A standard folder of the user's. The XDG rules ignore a relative path in their variables, which Qt takes as it
/// stands; the folder is then where the rules look without the variable, `inUserHome` under the user's home.
QString userLocation(QStandardPaths::StandardLocation type, const QString& inUserHome);

struct AppPaths {
    QString home;
    std::optional<QString> downloads;
    /// The program's own: what a killed run leaves here, the next start clears away.
    QString temporary;
    QString cache;

    /// The user's standard directories.
    static AppPaths standard();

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

    /// A socket of this home's program: in the home, unless that path is too long for a socket, else in a folder
    /// that is this user's alone with mode 0700, the runtime directory when it is that. One name serves each start,
    /// so that a start replaces what a killed one left and a second copy finds the first.
    QString socketPath(const QString& name) const;
};

} // namespace veltora
