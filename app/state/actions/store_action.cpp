#include "state/actions/store_action.h"

#include "base/files.h"
#include "base/log.h"
#include "core/core_controller.h"
#include "state/profiles/overrides.h"
#include "state/profiles/profiles.h"
#include "state/services.h"
#include "state/settings.h"
#include "state/shell.h"
#include "storage/db/app_database.h"
#include "storage/preferences_store.h"

#include <QDir>
#include <QDirIterator>

namespace veltora {
namespace {

QStringList orphansIn(const QString& directory, const QList<Id>& knownIds) {
    QStringList orphans;
    for (const QFileInfo& file : QDir(directory).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QString name = file.completeBaseName();
        bool isNumber = false;
        const Id id = name.toLongLong(&isNumber, name.startsWith("0x") ? 16 : 10);
        if (!isNumber || !knownIds.contains(id)) {
            orphans << file.filePath();
        }
    }
    return orphans;
}

} // namespace

const Service<StoreAction> storeActionProvider{"storeActionProvider", makeService<StoreAction>};

void StoreAction::savePreferencesDebounced() {
    m_container.read(debouncerProvider).debounce(FunctionTag::savePreferences, [this] { spawn(savePreferences()); });
}

Task<> StoreAction::savePreferences() {
    m_container.read(debouncerProvider).cancel(FunctionTag::savePreferences);
    if (m_isStopped) {
        co_return;
    }
    // The write starts at once, or a slow secure store would hold back the next one. The turn only marks its end.
    auto write = m_container.read(preferencesStoreProvider).saveConfigToPreferences(m_container.read(configProvider));
    const Subscription turn = co_await m_saves.wait();
    if (!co_await write) {
        writeLog("The settings could not be saved", LogLevel::warning);
    }
}

Task<> StoreAction::flushPreferences() {
    if (m_container.read(debouncerProvider).cancel(FunctionTag::savePreferences)) {
        co_await savePreferences();
    }
    const Subscription turn = co_await m_saves.wait();
}

void StoreAction::stopSaving() {
    m_isStopped = true;
}

Task<> StoreAction::clearData() {
    PreferencesStore& preferences = m_container.read(preferencesStoreProvider);
    co_await preferences.clearPreferences();
    stopSaving();
    writeLog("clear preferences");
    co_await m_container.read(appDatabaseProvider).close();

    std::exception_ptr failure;
    try {
        co_await inBackground([path = m_container.read(appPathsProvider).databasePath()] { deleteFileIfExists(path); });
        co_await deleteProfilesTree();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    try {
        // What was saved while the files went.
        co_await preferences.clearPreferences();
    } catch (const std::exception&) {
        failure = failure ? failure : std::current_exception();
    }
    if (Shell* shell = m_container.read(shellProvider)) {
        spawn(shell->exitApp());
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

Task<> StoreAction::deleteProfilesTree() {
    const QStringList entries =
        co_await inBackground([directory = m_container.read(appPathsProvider).profilesDirectoryPath()] {
            return listTreeEntries(directory);
        });
    for (const QString& path : entries) {
        co_await deleteFile(path);
    }
}

Task<> StoreAction::pruneCache() {
    QList<Id> profileIds;
    for (const Profile& profile : m_container.read(profilesProvider)) {
        profileIds << profile.id;
    }
    QList<Id> scriptIds;
    for (const Script& script : co_await m_container.fetch(scriptsProvider)) {
        scriptIds << script.id;
    }
    const QStringList orphans =
        co_await inBackground([paths = m_container.read(appPathsProvider), profileIds, scriptIds] {
            return collectOrphanFiles(paths, profileIds, scriptIds);
        });

    std::vector<Task<>> deletions;
    std::vector<QString> failures(orphans.size());
    for (qsizetype index = 0; index < orphans.size(); ++index) {
        deletions.push_back([](StoreAction* self, QString path, QString* failure) -> Task<> {
            try {
                co_await self->deleteFile(path);
            } catch (const std::exception& error) {
                *failure = errorText(error);
            }
        }(this, orphans[index], &failures[index]));
    }
    co_await whenAll(std::move(deletions));
    for (const QString& failure : failures) {
        if (!failure.isEmpty()) {
            throw Error(failure);
        }
    }
}

Task<> StoreAction::deleteFile(QString path) {
    const QString refusal = co_await m_container.read(coreControllerProvider).deleteCoreFile(path);
    if (refusal.isEmpty()) {
        co_return;
    }
    // A core that is gone or refuses must not leave a profile with its credentials behind.
    writeLog("The core did not delete a file: " + refusal, LogLevel::warning);
    co_await inBackground([path] { deleteFileIfExists(path, Recursive::yes); });
}

QStringList listTreeEntries(const QString& directory) {
    QStringList entries;
    QDirIterator walk(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        entries << walk.next();
    }
    return entries;
}

QStringList collectOrphanFiles(const AppPaths& paths, const QList<Id>& profileIds, const QList<Id>& scriptIds) {
    return orphansIn(paths.profilesDirectoryPath(), profileIds) +
           orphansIn(paths.profilesDirectoryPath() + "/providers", profileIds) +
           orphansIn(paths.scriptsDirectoryPath(), scriptIds);
}

} // namespace veltora
