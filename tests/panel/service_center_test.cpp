/*
 * Drives the portal's embedded browser against a local web server and follows where its links end
 * up. openPortal signs in and brings up the browser, clickLink presses links inside the page by
 * script, and a LinkRecorder registered as the system's URL handler collects what leaves the
 * program. Page and recorder change asynchronously, so a step waits for its effect before the next
 * one builds on it. One test covers navigation and hand-over, the other the import of a
 * subscription from an install link.
 */
#include "l10n/messages.h"
#include "panel/service/service_center.h"
#include "panel/service/service_center_model.h"
#include "sandbox_panel/endpoint.h"
#include "state/navigation.h"
#include "state/profiles/profiles.h"
#include "support/account/account_test.h"
#include "support/account/web_engine.h"
#include "support/link_recorder.h"

#include <QDesktopServices>
#include <QQuickItem>

namespace veltora::test {
namespace {

// Runs during static initialisation, before main can create an application object, because Qt
// WebEngine has set-up that must come first. SetUp merely looks at the result.
const bool preparesWebEngine = prepareWebEngine();

class ServiceCenter : public AccountTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(preparesWebEngine);
        // A skip leaves SetUp early, yet TearDown still runs. It copes with that: resetting an
        // empty optional and unsetting a handler that was not set do nothing.
        if (isBuiltWithSanitizers()) {
            GTEST_SKIP() << "The web engine's own code fails the sanitizers' checks";
        }
        m_noise.emplace();
        for (const char* scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::setUrlHandler(scheme, &desktop, "open");
        }
    }

    void TearDown() override {
        screen.reset();
        window.reset();
        // QDesktopServices keeps its handlers for the whole process, and these point to desktop, a
        // member of the fixture, so they are taken out before it is destroyed.
        for (const char* scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
        m_noise.reset();
    }

    void openPortal() {
        storeAuthorisation();
        show("Veltora.Panel", "Item {}");
        session();
        // Spawned and not awaited, because the test goes on while the browser is open.
        spawn(openServiceCenter(window.get(), {panel.portalUrl(), panel.portalUrl(), messages::serviceCenter()}));
        ASSERT_TRUE(comesToShow("serviceCenterBrowser"));
        ASSERT_TRUE(showsPage(panel.portalUrl()));
    }

    QObject* browser() const { return screen->find("serviceCenterBrowser"); }

    /// Once it has loaded.
    [[nodiscard]] testing::AssertionResult showsPage(const QString& url) {
        const bool shows = waitUntil([&] {
            // The address is there before the load begins, and the view is not loading then either.
            return browser() != nullptr && browser()->property("url").toUrl() == QUrl(url) &&
                   !browser()->property("loading").toBool() && browser()->property("loadProgress").toInt() == 100;
        });
        return testing::AssertionResult(shows) << (browser() ? qPrintable(browser()->property("url").toString()) : "");
    }

    // script is an expression that yields an element. The page acts on the click in its own time,
    // so callers wait for what the click brings about.
    void clickLink(const QString& script) {
        QMetaObject::invokeMethod(browser(), "runJavaScript", Q_ARG(QString, script + ".click()"));
    }

    void reloadPortal() {
        // Counted before the address is set, since showsPage could still be satisfied by an
        // earlier load; one more request proves that a new load took place.
        const qsizetype loads = webRequestsTo("/portal");
        browser()->setProperty("url", QUrl(panel.portalUrl()));
        ASSERT_TRUE(waitUntil([&] { return webRequestsTo("/portal") > loads; }));
        ASSERT_TRUE(showsPage(panel.portalUrl()));
    }

    qsizetype webRequestsTo(const QString& path) const { return panel.webServer().requestsTo(path).size(); }

    LinkRecorder desktop;
    std::optional<WebEngineNoiseFilter> m_noise;
};

TEST_F(ServiceCenter, KeepsThePanelsPagesInsideAndHandsTheRestToTheSystem) {
    openPortal();
    EXPECT_FALSE(screen->get("Go forward").isEnabled());
    // A frame of another site loads without a decision.
    EXPECT_TRUE(waitUntil([&] { return webRequestsTo("/elsewhere") == 1; }));

    clickLink("document.getElementById('inside')");
    ASSERT_TRUE(showsPage(panel.portalUrl() + "/inside"));
    screen->click("Open in browser");
    ASSERT_TRUE(waitUntil([&] { return desktop.links.size() == 1; }));
    // Taking the entry out lets the counts further down start from zero.
    EXPECT_EQ(desktop.links.takeFirst(), QUrl(panel.portalUrl() + "/inside"));
    // A page that a script opened makes no history that Back could go to, so the test goes back by address.
    reloadPortal();

    // A new window opens in this one.
    clickLink("document.getElementById('inside-window')");
    ASSERT_TRUE(showsPage(panel.portalUrl() + "/inside"));
    reloadPortal();

    // Taken after the last reload, because loading the portal fetches /elsewhere for its frame
    // too. The unchanged count below shows that handing the links over loaded nothing from there.
    const qsizetype framesLoaded = webRequestsTo("/elsewhere");
    clickLink("document.getElementById('foreign')");
    clickLink("document.getElementById('mail')");
    ASSERT_TRUE(waitUntil([&] { return desktop.links.size() == 2; }));
    EXPECT_EQ(desktop.links[0].host(), "localhost");
    EXPECT_EQ(desktop.links[1], QUrl("mailto:support@example.com"));
    EXPECT_EQ(webRequestsTo("/elsewhere"), framesLoaded);

    clickLink("document.getElementById('ftp')");
    EXPECT_TRUE(comesToSay(messages::linkNotSupported()));
    EXPECT_TRUE(showsPage(panel.portalUrl()));
    EXPECT_EQ(desktop.links.size(), 2);

    // A download or the page shown may be a file or a scheme that another program would run: none reaches the system.
    auto* center = browser()->property("center").value<ServiceCenterModel*>();
    ASSERT_NE(center, nullptr);
    // The view itself may show about:blank and data: pages, but this call leads out of it, so they
    // are refused here along with files and shares.
    for (const char* address : {"file:///etc/passwd", "smb://host/share", "about:blank", "data:text/html,x"}) {
        center->openServiceCenterLinkExternally(QUrl(address));
        EXPECT_TRUE(comesToSay(messages::linkNotSupported())) << address;
    }
    EXPECT_EQ(desktop.links.size(), 2);
}

TEST_F(ServiceCenter, ImportsAnInstallLinkOfItsOwnPageButAsksForOneFromAFrame) {
    openPortal();
    // The script can reach into contentDocument because the frame has the portal's own origin.
    // Even so the link is put to the user first, and cancelling leaves no profile.
    clickLink("document.getElementById('own-frame').contentDocument.getElementById('install')");
    ASSERT_TRUE(comesToShow(messages::addProfile()));
    screen->click(messages::cancel());
    EXPECT_TRUE(read(profilesProvider).isEmpty());

    // The failed import comes first: it must leave the browser open and no profile behind, so that
    // the same link can be clicked again once the panel answers.
    panel.fail(sandbox::subscribePath, 403, "The token is not valid");
    clickLink("document.getElementById('install')");
    ASSERT_TRUE(comesToSay("Network exception, please check your connection and try again"));
    EXPECT_TRUE(showsPage(panel.portalUrl()));
    EXPECT_TRUE(read(profilesProvider).isEmpty());

    panel.restore(sandbox::subscribePath);
    clickLink("document.getElementById('install')");
    // The comma runs settle first, so pending work is done before the browser is looked up. A
    // finished import closes the browser by itself.
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), browser() == nullptr; }));
    ASSERT_EQ(read(profilesProvider).size(), 1);
    EXPECT_EQ(read(currentProfileProvider)->url, panel.subscriptionUrl());
    EXPECT_EQ(read(currentPageLabelProvider), PageLabel::profiles);
}

} // namespace
} // namespace veltora::test
