/*
 * Takes pictures of the proxy group list, the group editor and the providers page, with a test
 * program and its database behind them. SetUp stores a profile, three groups and two icon records
 * before it makes the engine. For each look shoot then opens a new window, waits until the page
 * shows its data, runs the steps and saves the picture.
 */
#include "base/files.h"
#include "l10n/messages.h"
#include "proxies/groups/proxy_group_list.h"
#include "proxies/proxies_screens.h"
#include "screenshots/screenshot_test.h"
#include "state/profiles/profiles.h"
#include "state/settings.h"
#include "support/state/test_program.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/window_user_interface.h"

namespace veltora::test {
namespace {

// shoot takes its opener as a plain function pointer, which cannot capture anything, so the id
// that openProxyGroups needs is handed over through this variable. SetUp sets it anew for each
// test, before a window is made.
Id shownProfile = 0;

Task<> openShownGroups(const QObject* context) {
    return openProxyGroups(context, shownProfile);
}

/// The groups and providers of a profile need the program and its core behind them.
class GroupScreens : public testing::Test, protected TestProgram {
protected:
    void SetUp() override {
        start();
        // The Disk provider gets a file with two proxies. Spare and Ads, which the profile below
        // also names, get none here.
        writeFileCreating(home.paths.home + "/disk.yaml",
                          "proxies: [{name: Disk one, type: ss}, {name: Disk two, type: ss}]");
        Profile profile = addProfile(R"(
proxies: [{name: Tokyo 01, type: ss}, {name: Osaka 02 IPLC, type: vmess}, {name: US Los Angeles | streaming and games, type: trojan}]
proxy-providers: {Disk: {type: file, path: ./disk.yaml}, Spare: {type: file, path: ./spare.yaml}}
rule-providers: {Ads: {type: file, path: ./ads.yaml, behavior: domain}}
proxy-groups: [{name: Main, type: select, proxies: [Tokyo 01]}]
rules: ['MATCH,Main']
)");
        // This changes the local copy only; saveProfile hands it to the program.
        profile.overwriteType = OverwriteType::custom;
        await(saveProfile(container(), profile));
        shownProfile = profile.id;
        // The groups cover different content: Main draws on a provider through use, "🎬 Streaming"
        // lists Gone, which the profile does not define as a proxy, and the last has a long name,
        // points at another group and includes all proxies.
        for (const ProxyGroup& group :
             {ProxyGroup{
                  .id = 1, .name = "Main", .proxies = QStringList{"Tokyo 01", "DIRECT"}, .use = QStringList{"Disk"}},
              ProxyGroup{.id = 2,
                         .name = "🎬 Streaming",
                         .type = GroupType::URLTest,
                         .proxies = QStringList{"Osaka 02 IPLC", "US Los Angeles | streaming and games", "Gone"}},
              ProxyGroup{.id = 3,
                         .name = "Fallback for everything else that no rule catches",
                         .type = GroupType::Fallback,
                         .proxies = QStringList{"Main"},
                         .includeAllProxies = true}}) {
            ASSERT_TRUE(putProxyGroup(container(), profile.id, group));
        }
        // The number has to equal that of the groups put above: a fourth group needs a 4 here, or
        // the wait fails.
        ASSERT_TRUE(waitUntil([&] { return await(database.proxyGroupsDao.proxyGroupsCount(profile.id).get()) == 3; }));
        await(database.iconRecordsDao.insertIconRecordAndPrune("https://icons.example.com/streaming/netflix.png"));
        await(database.iconRecordsDao.insertIconRecordAndPrune("https://icons.example.com/flags/jp.png"));
        engine = std::make_unique<KitEngine>(container(), windowInterface);
    }

    /// In each look. The page is read from the database: `ready` names a row that it shows once it has been read.
    void shoot(
        const QString& name, Task<> (*opener)(const QObject*), const std::function<void()>& steps = [] {},
        const QString& ready = "Main") {
        // The size given here is for the narrow looks; the others bring their own.
        forEachLook(container(), {380, 640}, [&](const QString& look, QSize size) {
            // The TestWindow refers to the window it was made from, so it has to go before the
            // next line replaces that window and destroys the old one.
            screen.reset();
            window = makeKitWindow(*engine, {}, "Item {}", size, home.root.path());
            screen = std::make_unique<TestWindow>(*window);
            screen->activate();
            spawn(opener(window.get()));
            screen->settle();
            // Each try settles the window again, since the rows arrive from the database at a
            // later moment. The check for animations keeps a half-finished transition out of the
            // picture. If the row does not come, the look ends without a picture and the next one
            // starts.
            ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->isAnimating() && screen->shows(ready); }));
            steps();
            screen->settle();
            saveScreenshot(window->grabWindow(), name + '-' + look);
        });
    }

    // The cramped look is only 400 high, so an entry can lie outside the window until it is
    // scrolled to.
    void tap(const QString& name) {
        screen->scrollIntoView(name);
        screen->click(name);
    }

    // Members are destroyed from the last to the first, so this order lets the screen go before
    // its window, the window before the engine, and the engine before the interface it was given.
    WindowUserInterface windowInterface{clock};
    std::unique_ptr<KitEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<TestWindow> screen;
};

TEST_F(GroupScreens, ProxyGroups) {
    shoot("proxy-groups", openShownGroups);
    shoot("proxy-group-editor", openShownGroups, [&] { tap("Main"); });
    shoot("proxy-group-new", openShownGroups, [&] { tap(messages::add()); });
    shoot("proxy-group-proxies", openShownGroups, [&] {
        tap("🎬 Streaming");
        tap(messages::selectProxies());
    });
    shoot("proxy-group-add-proxies", openShownGroups, [&] {
        tap("Main");
        tap(messages::selectProxies());
        tap(messages::addProxies());
    });
    shoot("proxy-group-providers", openShownGroups, [&] {
        tap("Main");
        tap(messages::selectProxyProviders());
    });
    shoot("proxy-group-icon", openShownGroups, [&] {
        tap("Main");
        tap(messages::icon());
    });
    // The switch is changed first, so that Escape is pressed with an edit under way.
    shoot("proxy-group-leave", openShownGroups, [&] {
        tap("Main");
        tap(messages::hideFromList());
        screen->press(Qt::Key_Escape);
    });
}

TEST_F(GroupScreens, Providers) {
    // Here the page counts as read once it shows the Disk provider. The empty steps are passed
    // only to reach that last argument.
    shoot("providers", openProviders, [] {}, "Disk");
}

} // namespace
} // namespace veltora::test
