#include "shell/startup/application.h"

#include "l10n/messages.h"
#include "panel/session/account_session.h"
#include "shell/root_app.h"
#include "shell/startup/startup_error_window.h"
#include "state/actions/profiles_action.h"
#include "storage/stored_config.h"

#include <QFontDatabase>

#include <cstdio>
#include <cstdlib>

namespace veltora {
namespace {

QString refusalOf(const RefusedFolder& folder) {
    using enum RefusedFolder::Reason;
    switch (folder.reason) {
    case otherAccount:
        return messages::socketFolderOfOtherAccount(folder.path);
    case openToOthers:
        return messages::socketFolderOpenToOthers(folder.path);
    case notAFolder:
        return messages::socketFolderNotAFolder(folder.path);
    case cannotBeMade:
        break;
    }
    return messages::socketFolderCannotBeMade(folder.path, folder.systemError);
}

/// Without a folder for its sockets the program has no core and takes no links: it says which folders it tried.
void requireSocketFolder(const AppPaths& paths) {
    if (paths.sockets && paths.sockets->path.isEmpty()) {
        throw Error(messages::socketFolderUnavailable(mapped(paths.sockets->refused, refusalOf).join("; ")));
    }
}

} // namespace

Application::Application(const HostContext& host, Environment environment)
    : m_host(host), m_environment(std::move(environment)), m_onQuit(m_windowExt.onShouldTerminate([this] { quit(); })) {
    spawn(start());
}

Application::~Application() = default;

Task<> Application::start() {
    try {
        if (!m_lock.acquireSingleInstanceLock(m_environment.paths)) {
            co_return co_await yieldToRunningCopy();
        }
        requireSocketFolder(m_environment.paths);
        m_links.acceptFromOtherCopies();
        // The window's QML compiles on the engine's thread meanwhile: it is most of what the first frame waits for.
        m_rootWindow.emplace(m_userInterface, "window/RootWindow.qml");
        // Reading the system's fonts takes fontconfig several milliseconds. They are first needed once the window's
        // QML has been loaded, which keeps this thread waiting meanwhile.
        spawn(inBackground([] { return QFontDatabase::families(); }));
        m_environment.platform.desktop->registerLinkSchemes();

        m_database.emplace(m_environment.paths, m_environment.clock);
        m_preferences.emplace(m_environment.paths, m_environment.secureStore);
        m_siteSources.emplace(m_environment.clock, *m_preferences, m_environment.installation.dohResolvers,
                              m_environment.siteConfig);
        co_await m_site.emplace(*m_siteSources).bootstrapRemotePanelConfig();
        co_await initAppController();
        m_site->publishTo(m_controller->container());
        m_controller->container().set(accountSourceProvider,
                                      &m_controller->container().read(accountSessionNotifierProvider));
        co_await m_rootWindow->ready();
        m_root = std::make_unique<RootApp>(*m_controller, std::move(*m_rootWindow), m_host, m_environment.platform,
                                           endWithSuccess());
        m_rootWindow.reset();
    } catch (const std::exception& error) {
        showError(error);
        co_return;
    }
    spawn(m_root->onFirstFrame(&m_logger, &m_links));
}

Task<> Application::yieldToRunningCopy() {
    // A link that the program refuses still goes to the running copy, which says so in its window; whoever started
    // this copy, the desktop or a script, is told here too.
    QStringList refusals;
    for (const QUrl& link : m_links.unheard()) {
        if (const std::optional<QString> refusal = linkRefusal(link)) {
            refusals << *refusal;
        }
    }
    try {
        co_await m_links.forwardToRunningCopy(&m_environment.clock);
    } catch (const std::exception& error) {
        // Whoever started this copy is told that its link went nowhere.
        std::fprintf(stderr, "Veltora is already running, and its link was lost: %s\n", qPrintable(errorText(error)));
        m_environment.endProcess(EXIT_FAILURE);
        co_return;
    }
    for (const QString& refusal : refusals) {
        std::fprintf(stderr, "Veltora: %s\n", qPrintable(refusal));
    }
    m_environment.endProcess(refusals.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::function<void()> Application::endWithSuccess() const {
    return [end = m_environment.endProcess] { end(EXIT_SUCCESS); };
}

Task<> Application::initAppController() {
    const MigrationContext migration{m_environment.paths, m_environment.clock, *m_database};
    const Config config = co_await loadStoredConfig(&*m_preferences, migration);
    const QList<Profile> profiles = co_await m_database->profilesDao.profiles().get();
    m_controller = std::make_unique<AppController>(
        AppServices{m_environment.clock, m_environment.paths, m_environment.installation, *m_database,
                    m_environment.secureStore, *m_preferences, m_wifiSsid, m_userInterface,
                    m_environment.platform.fileDialogs.get()},
        config, profiles, AppState{.version = m_environment.platform.desktop->readMacosMajorVersion()});
}

void Application::showError(const std::exception& error) {
    writeLog("Start-up failed", error, LogLevel::error);
    m_errorWindow = std::make_unique<StartupErrorWindow>(error, m_environment.clock, m_userInterface, endWithSuccess());
    m_host.adoptWindow(m_errorWindow->window());
    m_environment.platform.desktop->bringToFront(m_errorWindow->window());
}

void Application::quit() {
    if (m_root) {
        spawn(m_root->exitApp());
    } else {
        // Nothing has been changed on the system yet.
        m_environment.endProcess(EXIT_SUCCESS);
    }
}

} // namespace veltora
