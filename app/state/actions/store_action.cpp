#include "state/actions/store_action.h"

#include "base/log.h"
#include "state/services.h"
#include "state/settings.h"
#include "storage/preferences_store.h"

#include <QDir>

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

QStringList collectOrphanFiles(const AppPaths& paths, const QList<Id>& profileIds, const QList<Id>& scriptIds) {
    return orphansIn(paths.profilesDirectoryPath(), profileIds) +
           orphansIn(paths.profilesDirectoryPath() + "/providers", profileIds) +
           orphansIn(paths.scriptsDirectoryPath(), scriptIds);
}

} // namespace veltora
