// `AppController`: the whole program short of its window. It owns the container and what listens to it.
#pragma once

#include "state/app_state.h"
#include "state/managers/app_state_manager.h"
#include "state/managers/core_manager.h"
#include "state/managers/update_scheduler.h"
#include "state/services.h"
#include "storage/settings/config.h"

namespace veltora {

class FileDialogService;
class UserInterface;

/// What start-up has made before there is a container. All of it outlives the controller.
struct AppServices {
    Clock& clock;
    AppPaths& paths;
    Installation& installation;
    AppDatabase& database;
    SecureStore& secureStore;
    PreferencesStore& preferences;
    WifiSsid& wifiSsid;
    UserInterface& userInterface;
    /// None leaves nowhere to export to.
    FileDialogService* fileDialogs = nullptr;
};

class AppController : public QObject {
public:
    /// `profiles` are those of the database, so that the first frame already shows them.
    AppController(const AppServices& services, const Config& config, const QList<Profile>& profiles,
                  const AppState& state = {});

    Container& container() { return m_container; }
    UpdateScheduler& updateScheduler() { return m_updates; }

    /// Connects the core, initialises it and resumes. Whatever fails is shown, and the program counts as initialised
    /// all the same, so that Start works once the core is back.
    Task<> startCore();

    /// From now on the lines of `logger`, which outlives this, are listed in `logsProvider`, those held back first.
    void showLogOf(AppLogger& logger);

private:
    Task<> connectAndResume();

    Container m_container;
    CoreManager m_coreManager{m_container};
    AppStateManager m_appStateManager{m_container};
    UpdateScheduler m_updates{m_container};
    Subscription m_logDelivery;
};

} // namespace veltora
