/*
 * Runs the application inside the test process: settings go to storage, launch() builds the
 * application on them, and the waits poll until a window or an exit shows. The hook on the host
 * context keeps m_window at the latest window, while ending the process merely raises endCount.
 * storeProfile() has to precede start(), which saves the profile id it sets.
 */
#include "shell/shell_test.h"

#include "base/files.h"
#include "l10n/message_locale.h"
#include "state/run_state.h"
#include "storage/stored_config.h"

#include <QQuickWindow>

namespace veltora::test {

ShellTest::ShellTest() {
    // The capture copies the host's own hook before the assignment replaces it, so the wrapper can
    // still call it.
    context.adoptWindow = [this, adopt = context.adoptWindow](QWindow& window) {
        m_window = &window;
        adopt(window);
    };
}

ShellTest::~ShellTest() {
    // Goes first, while m_window, declared after it, still exists.
    application.reset();
    loadMessages({.languageCode = "en"});
}

void ShellTest::storeProfile() {
    await(database.profilesDao.saveProfile({.id = 1}));
    writeFileCreating(home.paths.profileFilePath(1), "proxy-groups:\n"
                                                     "- {name: Main, type: select, proxies: [DIRECT, REJECT]}\n"
                                                     "- {name: Video, type: select, proxies: [Main, DIRECT]}\n"
                                                     "rules: ['MATCH,Main']");
    config.currentProfileId = 1;
}

void ShellTest::launch() {
    // The new application is built before the assignment destroys an old one, so a relaunch needs
    // application.reset() first.
    application = std::make_unique<Application>(context, Environment{.clock = clock,
                                                                     .secureStore = secureStore,
                                                                     .paths = home.paths,
                                                                     .installation = installation,
                                                                     .siteConfig = siteConfig,
                                                                     .platform = platform.platform(),
                                                                     .endProcess = [this](int) { ++endCount; }});
}

void ShellTest::start() {
    await(preferences.saveMigratedConfig(config));
    launch();
    // read() goes through the controller, so the null check must come first.
    ASSERT_TRUE(waitUntil([this] { return application->controller() != nullptr && read(initProvider); }));
    processPendingEvents();
}

bool ShellTest::windowBecomesActive() const {
    return waitUntil([this] { return m_window && m_window->isVisible() && m_window->isActive(); });
}

void ShellTest::requestQuit() const {
    spawn(context.channels.hostEnd(WindowExt::channelName).invoke("shouldTerminate"));
}

bool ShellTest::processEnds() const {
    // launch() leaves endCount as it is; unless zeroed before a relaunch, this returns true at
    // once.
    return waitUntil([this] { return endCount > 0; });
}

Config ShellTest::storedConfig() {
    PreferencesStore store(home.paths, secureStore);
    return await(loadStoredConfig(&store, {home.paths, clock, database}));
}

} // namespace veltora::test
