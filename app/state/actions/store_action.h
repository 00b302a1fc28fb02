// Saving the settings, and finding the files that nothing refers to any more.
#pragma once

#include "base/app_paths.h"
#include "base/async.h"
#include "base/provider/container.h"

namespace veltora {

class StoreAction : public QObject {
public:
    explicit StoreAction(Container& container) : m_container(container) {}

    /// Saves the settings as they are when the changes have stopped for a moment.
    void savePreferencesDebounced();
    Task<> savePreferences();
    /// For the exit: saves what is still waiting, and completes when no save is under way.
    Task<> flushPreferences();
    /// After the data has been cleared, nothing may write the settings back.
    void stopSaving();

    /// Removes the settings, the database and the profiles, and exits. Once the database is closed the exit follows
    /// whatever fails, since the program cannot go on without it.
    Task<> clearData();
    /// Deletes the profile, provider and script files that no profile or script names. Fails with the first refusal.
    Task<> pruneCache();

private:
    /// Through the core, or ourselves when the core cannot.
    Task<> deleteFile(QString path);
    Task<> deleteProfilesTree();

    Container& m_container;
    TurnQueue m_saves;
    bool m_isStopped = false;
};

extern const Service<StoreAction> storeActionProvider;

/// The files in the profiles, providers and scripts directories that are not named by a known id. It blocks.
/// Everything below the directory, parents before their children, not following links. A missing one holds nothing.
QStringList listTreeEntries(const QString& directory);

QStringList collectOrphanFiles(const AppPaths& paths, const QList<Id>& profileIds, const QList<Id>& scriptIds);

} // namespace veltora
