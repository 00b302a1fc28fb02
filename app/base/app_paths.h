// Where the program keeps its files. Asking for a path creates nothing.
#pragma once

#include "base/ids.h"

#include <QString>

#include <optional>

namespace veltora {

struct AppPaths {
    QString home;
    std::optional<QString> downloads;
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
};

} // namespace veltora
