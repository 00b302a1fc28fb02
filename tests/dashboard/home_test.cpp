/*
 * Drives the dashboard page and its features panel with simulated clicks and keys, then checks the
 * screen, the providers and the simulated system tools against each other. The Dashboard tests set
 * the panel's answers before the page is shown, because the page loads with them; showSynced goes
 * one step further and brings the nodes that connecting needs. The FeaturesSheet tests use a
 * scripted core instead, so that they decide when a request is answered. Messages to the user pile
 * up in user.messages, so a test that compares the whole list, or waits for a text a second time,
 * has to empty it first.
 */
#include "base/http/http_client.h"
#include "dashboard/watch_test.h"
#include "l10n/messages.h"
#include "state/navigation.h"
#include "state/profiles/profiles.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "support/account/account_test.h"
#include "ui_kit/navigation/navigator.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

namespace veltora::test {
namespace {

class Dashboard : public AccountTest {
protected:
    // Signs in by storing the authorisation before the page is built, so the page starts with an
    // account. Whatever a test changes in the panel's account or answers has to be changed before
    // this call if the first load is to see it.
    void showDashboard() {
        dropPopupNotices();
        storeAuthorisation();
        show("Veltora.Dashboard", "DashboardPage {}");
        session();
        screen->settle();
    }

    // Both waits matter: the message tells that the nodes were saved, and "Not connected" that the
    // page has reached the state from which a connection can be started. The assertions end only
    // this helper, not the test that called it.
    void showSynced() {
        showDashboard();
        screen->click("Sync");
        ASSERT_TRUE(comesToSay("Nodes updated"));
        ASSERT_TRUE(comesToShow("Not connected"));
    }

    // Asks the panel for the caller's address through the local mixed port. The answer is
    // therefore the address at which the traffic left, which a test can compare with the exit
    // addresses of the sandbox nodes.
    QString exitThroughNode() { return fetchThrough(config.patchClashConfig.mixedPort, panel.addressUrl()); }
};

TEST_F(Dashboard, SyncBringsTheNodesAndQuickConnectCarriesTrafficThroughOne) {
    // With the upload at zero, the traffic used is the download alone: 51 of 200 GB is 25.5
    // percent, which the page shows rounded up as 26%.
    panel.demoAccount().upload = 0;
    panel.demoAccount().download = 51 * sandbox::gibibyte;
    installation.version = "4.2.1";
    showDashboard();
    EXPECT_TRUE(screen->shows("v4.2.1"));
    EXPECT_TRUE(screen->shows("51 GB / 200 GB") && screen->shows("26%"));
    // Before the first sync there is no node to connect through, so the button has to be disabled.
    EXPECT_FALSE(screen->get("Quick connect").isEnabled());
    screen->hover("Global proxy");
    EXPECT_TRUE(comesToShow(messages::globalProxyTooltip()));

    screen->click("Sync");
    ASSERT_TRUE(comesToSay("Nodes updated"));
    ASSERT_TRUE(comesToShow("Not connected"));
    screen->click("Quick connect");
    ASSERT_TRUE(comesToShow("Network connected"));
    EXPECT_TRUE(tools.service().socks.enabled);
    // Which node is chosen is left open: the exit address has to belong to one of the sandbox
    // nodes. An address from outside that list would mean that the traffic went around the proxy.
    EXPECT_THAT(mapped(sandbox::Nodes::names(), sandbox::Nodes::exitAddressOf), testing::Contains(exitThroughNode()));
    // The connection's duration follows the test clock, so 61 seconds pass at once and must read
    // as one minute and one second.
    clock.advance(61s);
    EXPECT_TRUE(screen->shows("00:01:01"));

    // The mode is switched while connected, so the disconnection after it also shows that the
    // system proxy is taken back in global mode.
    screen->click("Global proxy");
    EXPECT_EQ(read(patchClashConfigProvider).mode, Mode::global);
    screen->click("Disconnect");
    ASSERT_TRUE(comesToShow("Not connected"));
    EXPECT_FALSE(tools.service().socks.enabled);
}

TEST_F(Dashboard, AFailedSyncOrConnectionSaysSoAndLeavesTheButtonsUsable) {
    showSynced();
    // The panel's own text "Gone" is not what the user is told here: a failed download of the
    // nodes has its own message.
    panel.fail(sandbox::subscribePath, 500, "Gone");
    screen->click("Sync");
    EXPECT_TRUE(comesToSay(messages::nodeUpdateFailed()));

    // A profile that the core refuses came through the network: the user is told what is wrong with it.
    QByteArray aliasBomb = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    // Every level lists the level below it ten times. a0 holds 10 values, a1 stands for 100, and
    // a8, the last one, for 10^9, while the text itself stays at nine short lines. A parser that
    // expanded the aliases without a limit would run out of memory or time.
    for (int level = 1; level < 9; ++level) {
        const QByteArray alias = "*a" + QByteArray::number(level - 1);
        // The first arg() fills both places of %1 with the level, and the second puts the ten
        // joined aliases into %2. Level 1 gives "a1: &a1 [*a0, *a0, ...]".
        aliasBomb +=
            QString("a%1: &a%1 [%2]\n").arg(level).arg(QStringList(10, QString::fromUtf8(alias)).join(", ")).toUtf8();
    }
    panel.answer(sandbox::subscribePath, {.body = aliasBomb});
    // Emptied so that the wait below ends at the message of this sync and not at that of the
    // failed one before it.
    user.messages.clear();
    screen->click("Sync");
    ASSERT_TRUE(waitUntil([this] { return !user.messages.isEmpty(); }));
    EXPECT_THAT(user.messages, testing::ElementsAre(HasText("too large or too deeply nested")));
    // The refusal text is built with no reason and loses its last two characters, which leaves the
    // part that must stand in the message whatever the reason is.
    EXPECT_THAT(user.messages.first(), HasText(messages::profileRefused("").chopped(2)));
    user.messages.clear();

    // The nodes came, so only the reload of the account after them is said to have failed.
    panel.restore(sandbox::subscribePath);
    panel.fail("/api/v1/user/info", 500, "Later");
    screen->click("Sync");
    ASSERT_TRUE(waitUntil([this] { return user.messages.contains("Later"); }));
    // The exact list fixes the order, success of the nodes first and the account's failure second,
    // and std::exchange leaves the list empty for the next step.
    EXPECT_EQ(std::exchange(user.messages, {}), (QStringList{"Nodes updated", "Later"}));

    // The command that sets the web proxy now fails, so the connection cannot be completed. The
    // start has to be undone as a whole: the page returns to "Not connected" and isStartProvider
    // to false.
    tools.setFailing({"networksetup -setwebproxy"});
    screen->click("Quick connect");
    EXPECT_TRUE(comesToSay("Connection failed. Please try again."));
    EXPECT_TRUE(comesToShow("Not connected"));
    EXPECT_FALSE(read(isStartProvider));

    // The restart comes after the failed connection on purpose: it shows that the failure has left
    // the core's button working.
    screen->click("Restart the proxy core");
    EXPECT_TRUE(comesToSay("Core restarted"));
}

TEST_F(Dashboard, SigningOutDuringASyncEndsItsDownloadAndNothingOfItIsSavedOrSaid) {
    showDashboard();
    // The profile is fetched once beforehand, outside the page, to have its real bytes to send in
    // two halves.
    const QByteArray profile = await(HttpClient(clock).get(QUrl(panel.subscriptionUrl()))).body;
    // The header announces the full length while the handler sends just the first half, so the
    // client has to go on waiting for the rest.
    const QByteArray head = QString("HTTP/1.1 200 OK\r\nContent-Length: %1\r\n\r\n").arg(profile.size()).toUtf8();
    std::optional<ReceivedRequest> download;
    // The request is kept beyond the handler, because the second half is written to it after the
    // sign-out.
    panel.on(sandbox::subscribePath, [&](const ReceivedRequest& request) {
        download = request;
        request.write(head + profile.left(profile.size() / 2));
    });

    screen->click("Sync");
    ASSERT_TRUE(waitUntil([&] { return download.has_value(); }));
    await(account().signOut());
    // Together the two halves make a complete, valid profile. A download that was still being
    // listened to would therefore succeed and save its nodes, which the checks below would notice.
    download->write(profile.mid(profile.size() / 2));
    download->cutOff();
    // The button stops being busy when the sync has ended. Checking the files and messages earlier
    // could pass merely because nothing had happened yet.
    ASSERT_TRUE(waitUntil([&] { return !screen->get("Sync").property("busy").toBool(); }));
    EXPECT_THAT(read(profilesProvider), testing::IsEmpty());
    EXPECT_THAT(QDir(home.paths.profilesDirectoryPath()).entryList(QDir::Files), testing::IsEmpty());
    EXPECT_THAT(user.messages, testing::Not(testing::Contains(messages::nodesUpdated())));
}

TEST_F(Dashboard, TheCoreChipDescribesTheCoreAsItsTooltipDoes) {
    showDashboard();
    // Accessibility is a switch for the whole process, so the test turns it off again at its end.
    QAccessible::setActive(true);
    // The chip is looked up by its tooltip and asked anew at each call, so each check reads the
    // description of that moment.
    const auto description = [&] {
        return QAccessible::queryAccessibleInterface(&screen->get(messages::restartCoreTooltip()))
            ->text(QAccessible::Description);
    };
    for (const auto& [status, text] : {std::pair{CoreStatus::disconnected, messages::disconnected()},
                                       {CoreStatus::connecting, messages::connecting()},
                                       {CoreStatus::connected, messages::connected()}}) {
        container().set(coreStatusProvider, status);
        screen->settle();
        EXPECT_EQ(description(), text + " · " + messages::restartCoreTooltip());
    }
    QObject* model = screen->get(messages::restartCoreTooltip()).property("model").value<QObject*>();
    // The status is still connected from the last pass of the loop, so this shows that a running
    // restart takes precedence over it in the description.
    model->setProperty("isRestarting", true);
    screen->settle();
    EXPECT_EQ(description(), messages::coreRestarting() + " · " + messages::restartCoreTooltip());
    model->setProperty("isRestarting", false);
    QAccessible::setActive(false);
}

TEST_F(Dashboard, ABannedAccountIsOfferedAPlan) {
    // The answer is replaced before the page is shown, so the account is banned from its first
    // load on.
    panel.answer("/api/v1/user/getSubscribe", {.body = R"({"status":"success","data":{"banned":1,"plan":{"id":2}}})"});
    showDashboard();
    EXPECT_FALSE(screen->shows("Quick connect"));
    for (const char* button : {"Purchase a plan now", "Sync"}) {
        // The first button leaves the label at plans, so without this reset the check of the
        // second button would pass even if its click did nothing.
        container().set(currentPageLabelProvider, PageLabel::dashboard);
        screen->click(button);
        EXPECT_EQ(read(currentPageLabelProvider), PageLabel::plans);
    }
}

TEST_F(Dashboard, AFeatureThatIsRefusedGoesBackAndSaysWhy) {
    showSynced();
    screen->click("Features");
    // TUN needs a permission prompt, which is refused here; the setting must then still be off.
    tools.refusePrompt();
    screen->click("TUN");
    EXPECT_TRUE(comesToSay(messages::featureApplyFailed()));
    EXPECT_FALSE(read(patchClashConfigProvider).tun.enable);

    tools.setFailing({"networksetup -setwebproxy"});
    screen->click("System proxy");
    EXPECT_TRUE(comesToSay("System proxy update failed"));

    // The value is remembered rather than assumed, since the check is that the failed switch
    // leaves it as it was.
    const bool wasProtected = read(networkSettingProvider).dnsHijackProtection;
    // A directory now stands where the core's configuration file belongs, so writing that file
    // fails while the rest of the change can run.
    ASSERT_TRUE(QFile::remove(home.paths.coreConfigPath()) && QDir().mkdir(home.paths.coreConfigPath()));
    screen->click("DNS protection");
    EXPECT_TRUE(comesToSay(messages::featureApplyFailed()));
    EXPECT_EQ(read(networkSettingProvider).dnsHijackProtection, wasProtected);
}

TEST_F(Dashboard, TheFeaturesPanelCopiesACommandAndGivesWayToTheChainSettings) {
    showSynced();
    screen->click("Features");
    screen->click("Copying environment variables");
    screen->click("Fish");
    EXPECT_TRUE(comesToSay("Copy success"));
    EXPECT_THAT(user.clipboard, HasText("set -x http_proxy"));

    screen->click("Chain proxy");
    EXPECT_FALSE(screen->shows("DNS protection"));
    EXPECT_TRUE(screen->shows("Close"));
}

TEST_F(Dashboard, ItsSideViewsStandAtTheRightEdgeAsWideAsASideSheetInEveryLayout) {
    showSynced();
    // The view is 360 wide and ends at the right edge: at a width of 1000 it starts at x = 640,
    // and at 420 at x = 60.
    for (const QSize size : {QSize(1000, 640), QSize(420, 640)}) {
        screen->resize(size);
        for (const QString& button : {messages::features(), messages::announcementCenter()}) {
            screen->click(button);
            // This local name hides the fixture's panel, the simulated server, within the loop.
            const QQuickItem* panel = topmostOf<Navigator>(window->contentItem());
            const QRectF area = panel->mapRectToScene(panel->boundingRect());
            EXPECT_EQ(area, QRectF(size.width() - 360, 0, 360, size.height()))
                << button.toStdString() << " at the width " << size.width() << ": "
                << QDebug::toString(area).toStdString();
            screen->press(Qt::Key_Escape);
            // Neither view may be left open, or it would cover the button that the next pass
            // clicks.
            ASSERT_FALSE(screen->shows(messages::copyEnvVar()) || screen->shows(messages::markAllAsRead()));
        }
    }
}

/// The panel in its sheet, over a core that answers when the test says.
class FeaturesSheet : public WatchTest {
protected:
    // The sheet is opened from a plain button instead of the dashboard, and initProvider is set by
    // hand, so no account or sync is involved. Each test starts with the panel open.
    void SetUp() override {
        startWithScriptedCore();
        container().set(initProvider, true);
        show(R"(Button {
            readonly property Component panel: Component { FeaturesPanel {} }
            text: "Open"
            onClicked: Navigation.showSheet(panel)
        })");
        screen->click("Open");
    }

    /// Switches TUN off, and has the core refuse once the panel is closed or not.
    void refuseTunOff(bool closesFirst) {
        // The setting and the actual state are both turned on first, so that the click is a
        // request to switch off.
        container().update(patchClashConfigProvider, [](PatchClashConfig& settings) { settings.tun.enable = true; });
        container().set(realTunEnableProvider, true);
        screen->settle();
        screen->click(messages::tun());
        EXPECT_TRUE(screen->get(messages::tun()).property("busy").toBool());
        // The request is held unanswered here, which gives the test the time to close the panel
        // before the refusal.
        const Action request = core.awaitRequest(ActionMethod::updateConfig);
        if (closesFirst) {
            screen->press(Qt::Key_Escape);
            ASSERT_FALSE(screen->shows(messages::tun()));
        }
        core.reply(request, toJson(QString("refused")));
        // The wait would end at once on a "refused" left from an earlier call, so callers have to
        // empty the messages between two calls.
        ASSERT_TRUE(waitUntil([this] { return user.messages.contains("refused"); }));
        // Gives a message that might follow the core's own the chance to arrive before the caller
        // compares the list.
        processPendingEvents();
        EXPECT_FALSE(read(patchClashConfigProvider).tun.enable);
    }
};

TEST_F(FeaturesSheet, ARefusalIsSaidOnlyWhileThePanelIsShown) {
    refuseTunOff(false);
    EXPECT_EQ(std::exchange(user.messages, {}), (QStringList{"refused", messages::featureApplyFailed()}));
    EXPECT_FALSE(screen->get(messages::tun()).property("busy").toBool());

    // The panel is still open from the first call, and this one closes it before the answer. The
    // core's own text is said either way; the panel's sentence about the failed feature is not.
    refuseTunOff(true);
    EXPECT_EQ(user.messages, QStringList{"refused"});
}

TEST_F(FeaturesSheet, ALinkOpensItsPageOnlyAfterTheFrameWithoutThePanel) {
    // Clicked without the settling of the window, which would draw the frames at once.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, TestWindow::centreOf(screen->get(messages::chainProxy())));
    // The click is handled, but no frame has been drawn since, so the linked page must not be
    // there yet.
    EXPECT_FALSE(screen->shows(messages::enableChainProxy()));
    screen->settle();
    EXPECT_TRUE(screen->shows(messages::enableChainProxy()));
    EXPECT_FALSE(screen->shows(messages::copyEnvVar()));
}

TEST_F(FeaturesSheet, AssistiveTechnologyReadsTheSwitchTilesAsSwitchesThatFollowTheirSettings) {
    container().update(patchClashConfigProvider, [](PatchClashConfig& settings) { settings.tun.enable = true; });
    container().set(realTunEnableProvider, true);
    screen->settle();
    QAccessible::setActive(true);
    const auto tile = [&](const QString& name) { return QAccessible::queryAccessibleInterface(&screen->get(name)); };
    // The tunnel mode tile is expected to follow this setting, so its value is read and not fixed
    // in the table.
    const bool isProtected = read(networkSettingProvider).dnsHijackProtection;
    // Each row holds the tile's name, whether it is a switch, and whether it is on. Tiles that
    // open a page or copy something are plain buttons and report no checked state.
    for (const auto& [name, isSwitch, isOn] : {std::tuple{messages::tun(), true, true},
                                               {messages::systemProxy(), true, false},
                                               {messages::tunnelMode(), true, isProtected},
                                               {messages::intranetIP(), false, false},
                                               {messages::chainProxy(), false, false}}) {
        const QAccessibleInterface* control = tile(name);
        EXPECT_EQ(control->role(), isSwitch ? QAccessible::CheckBox : QAccessible::Button) << name.toStdString();
        EXPECT_EQ(control->state().checkable, isSwitch) << name.toStdString();
        EXPECT_EQ(control->state().checked, isOn) << name.toStdString();
    }

    // The second tap, while the first one's change runs, changes nothing, and the tile must not say that it did.
    screen->click(messages::tun());
    screen->click(messages::tun());
    EXPECT_FALSE(tile(messages::tun())->state().checked);
    core.reply(core.awaitRequest(ActionMethod::updateConfig), toJson(QString("refused")));
    ASSERT_TRUE(waitUntil([this] { return user.messages.contains("refused"); }));
    screen->settle();
    // After the refusal the tile is compared with the setting itself, so the check holds whichever
    // value the refusal leaves.
    EXPECT_EQ(tile(messages::tun())->state().checked, read(patchClashConfigProvider).tun.enable);
    QAccessible::setActive(false);
}

} // namespace
} // namespace veltora::test
