/*
 * Brings up the program against the test panel, shows a QML page in a test window, and waits for
 * texts or messages to appear. show() starts the program on its first call; later calls reuse the
 * engine and replace the window.
 */
#include "support/account/account_test.h"

#include "panel/site/site_bootstrap.h"
#include "state/settings.h"

namespace veltora::test {

void AccountTest::startProgram() {
    config.appSettingProps.testUrl = panel.latencyTestUrl();
    start();
    applySiteConfig();
}

void AccountTest::applySiteConfig() {
    container().set(panelSiteConfigProvider,
                    std::make_shared<const PanelSiteConfig>(parseRemoteConfig(panel.siteConfig, {})));
}

void AccountTest::show(const QString& module, const QString& qml, QSize size) {
    if (!engine) {
        startProgram();
        engine = std::make_unique<KitEngine>(container(), windowInterface);
    }
    // The screen refers to the window, so it has to go first.
    screen.reset();
    window.reset();
    window = makeKitWindow(*engine, "import " + module, qml, size, home.root.path());
    screen = std::make_unique<TestWindow>(*window);
    screen->activate();
}

void AccountTest::showCramped(const QString& qml, QSize size) {
    locale.emplace("ru");
    storeAuthorisation();
    show("Veltora.Panel", qml, size);
    container().update(themeSettingProvider,
                       [](ThemeProps& theme) { theme.textScale = {.enable = true, .scale = 1.4}; });
    // Waits until the session has been fetched, so the page has its account data to lay out.
    session();
}

void AccountTest::dropPopupNotices() {
    for (json::value& notice : panel.state.notices) {
        notice.as_object().erase("popup");
    }
}

testing::AssertionResult AccountTest::comesToShow(const QString& name) {
    const bool isShown = waitUntil([&] { return screen->settle(), screen->shows(name); });
    return testing::AssertionResult(isShown) << qPrintable(screen->visibleNames().join(" | "));
}

testing::AssertionResult AccountTest::comesToSay(const QString& message) {
    const bool isSaid = waitUntil([&] { return user.messages.contains(message); });
    screen->settle();
    // What came after it is left for the next question: a second message may already be there.
    const QStringList said = user.messages;
    // With the messages a, b, c, asking for b leaves c. If the message never came, the list is
    // emptied, so old messages cannot answer the next question.
    user.messages.remove(0, isSaid ? said.indexOf(message) + 1 : said.size());
    return testing::AssertionResult(isSaid) << qPrintable(said.join(" | "));
}

} // namespace veltora::test
