#include "state/app_controller.h"

#include "base/log.h"
#include "state/actions/core_action.h"
#include "state/actions/setup_action.h"
#include "state/logs.h"
#include "state/profiles/profiles.h"
#include "state/run_state.h"
#include "state/safe_run.h"
#include "state/settings.h"
#include "state/user_interface.h"

#include <QDir>

namespace veltora {
namespace {

std::vector<Override> overridesOf(const AppServices& services, const Config& config, const AppState& state) {
    std::vector<Override> overrides{clockProvider.overrideWith(services.clock),
                                    appPathsProvider.overrideWith(services.paths),
                                    installationProvider.overrideWith(services.installation),
                                    appDatabaseProvider.overrideWith(services.database),
                                    secureStoreProvider.overrideWith(services.secureStore),
                                    preferencesStoreProvider.overrideWith(services.preferences),
                                    wifiSsidProvider.overrideWith(services.wifiSsid),
                                    userInterfaceProvider.overrideWith(services.userInterface)};
    if (services.fileDialogs) {
        overrides.push_back(fileDialogServiceProvider.overrideWith(*services.fileDialogs));
    }
    std::ranges::copy(appStateOverrides(state), std::back_inserter(overrides));
    std::ranges::copy(configOverrides(config), std::back_inserter(overrides));
    return overrides;
}

/// What a killed run was downloading. Nothing of this run can have begun a download yet.
void removeLeftDownloads(const AppPaths& paths) {
    const QDir folder(paths.temporary);
    for (const QString& name : folder.entryList({tempDownloadPrefix + '*'}, QDir::Files | QDir::Hidden)) {
        if (!QFile::remove(folder.filePath(name))) {
            writeLog("Cannot remove a download that a killed run left: " + folder.filePath(name), LogLevel::warning);
        }
    }
}

} // namespace

AppController::AppController(const AppServices& services, const Config& config, const QList<Profile>& profiles,
                             const AppState& state)
    : m_container(overridesOf(services, config, state)) {
    m_container.set(profilesProvider, profiles);
    removeLeftDownloads(services.paths);
}

Task<> AppController::startCore() {
    co_await safeRun(&m_container, connectAndResume());
    m_container.set(initProvider, true);
}

void AppController::showLogOf(AppLogger& logger) {
    logger.deliverTo([this](const Log& entry) { appendLogEntry(m_container, entry); });
    m_logDelivery = Subscription([&logger] { logger.deliverTo([](const Log&) {}); });
}

Task<> AppController::connectAndResume() {
    co_await m_container.read(coreActionProvider).connectCore();
    co_await m_container.read(coreActionProvider).initCore();
    co_await m_container.read(setupActionProvider).resumeAtStartup();
}

} // namespace veltora
