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

private:
    Container& m_container;
    TurnQueue m_saves;
    bool m_isStopped = false;
};

extern const Service<StoreAction> storeActionProvider;

/// The files in the profiles, providers and scripts directories that are not named by a known id. It blocks.
QStringList collectOrphanFiles(const AppPaths& paths, const QList<Id>& profileIds, const QList<Id>& scriptIds);

} // namespace veltora
