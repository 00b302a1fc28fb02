/*
 * Drives the run switch against a core process and simulated system tools, and checks that the
 * switch, the system proxy, the core and the settings agree after each step. Most tests store a
 * profile, start the program and toggle; the outcome is read from the providers, from the state of
 * the simulated network service and from whether a real request gets through. Several let a step
 * fail or overlap with another and then go on, to show that the program can still be started.
 * Changes of the system proxy are polled, because they land after the call that caused them.
 */
#include "base/files.h"
#include "core/core_controller.h"
#include "state/actions/common_action.h"
#include "state/actions/core_action.h"
#include "state/actions/setting_actions.h"
#include "state/actions/setup_action.h"
#include "state/page_state.h"
#include "state/proxies/groups.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "support/core/scripted_core.h"
#include "support/state/test_program.h"

namespace veltora::test {
namespace {

// The one member is DIRECT, so a request that succeeds comes out at the device's own address, with
// no upstream proxy needed.
constexpr const char* directProfile =
    "proxy-groups: [{name: Main, type: select, proxies: [DIRECT]}]\nrules: ['MATCH,Main']";

class RunSwitchTest : public testing::Test, protected TestProgram {
protected:
    /// Starts with the profile already current, as a second run does.
    void startWithProfile(const QByteArray& yaml = directProfile) {
        // The row, the file and the current id must all be in place before start(), which picks
        // the profile up from them.
        await(database.profilesDao.saveProfile({.id = 1}));
        writeFileCreating(home.paths.profileFilePath(1), yaml);
        config.currentProfileId = 1;
        start();
    }

    // Looks at the SOCKS entry as the sign for the whole system proxy, and returns false if it
    // does not get there in time.
    [[nodiscard]] bool systemProxyBecomes(bool isOn) {
        return waitUntil([&] { return tools.service().socks.enabled == isOn; });
    }

    void toggle() { await(read(commonActionProvider).toggleRunState()); }
    // The authorisation prompt is shown through osascript, so its commands count the prompts.
    qsizetype promptCount() const { return tools.takeCommands().filter("osascript").size(); }
};

TEST_F(RunSwitchTest, TheSwitchDrivesTheTickerTheSystemProxyAndOurOwnRequests) {
    startWithProfile();
    toggle();
    ASSERT_TRUE(systemProxyBecomes(true));
    // Our own requests use the mixed port while running, except those to the loopback address,
    // which go direct.
    EXPECT_EQ(proxyForHttpClient(container(), QUrl("https://a.example"))->port, config.patchClashConfig.mixedPort);
    EXPECT_EQ(proxyForHttpClient(container(), QUrl("https://127.0.0.1")), std::nullopt);

    EXPECT_EQ(exitAddress(), "127.0.0.1");
    // The run time counts whole ticks of a second: after 1500 ms it stands at 1000, and the next
    // tick falls due 500 ms later.
    clock.advance(1500ms);
    EXPECT_EQ(read(runTimeProvider), 1000);
    EXPECT_TRUE(waitUntil([&] { return read(totalTrafficProvider).down > 0; }));

    clock.advance(500ms); // A sample is on its way when the stop comes.
    toggle();
    EXPECT_TRUE(systemProxyBecomes(false));
    EXPECT_EQ(exitAddress(), "(failed)");
    // The late sample must not refill the list or the total after the stop has cleared them.
    EXPECT_TRUE(read(trafficsProvider).items().isEmpty());
    EXPECT_EQ(read(totalTrafficProvider), Traffic());
}

TEST_F(RunSwitchTest, AStopOvertakesAStartThatIsStillUnderWay) {
    startWithProfile();
    SetupAction& setup = read(setupActionProvider);
    for (const ApplyFirst applyFirst : {ApplyFirst::yes, ApplyFirst::no}) {
        // The start is left unawaited so that the stop comes in between. Awaiting it afterwards,
        // and then two more seconds, gives it every chance to switch the state back on.
        auto starting = setup.updateRunState(true, applyFirst);
        await(setup.updateRunState(false));
        await(std::move(starting));
        clock.advance(2s);
        EXPECT_FALSE(read(isStartProvider));
    }
    // A normal start must still work after the two that were overtaken.
    toggle();
    EXPECT_EQ(exitAddress(), "127.0.0.1");
}

TEST_F(RunSwitchTest, AnExcludedNetworkSuspendsTheProxyUntilItIsLeft) {
    config.excludeSSIDs = {"Office"};
    // With autoRun the program is switched on by start() itself, so no toggle is needed.
    config.appSettingProps.autoRun = true;
    startWithProfile();
    ASSERT_TRUE(systemProxyBecomes(true));

    for (const bool isAtOffice : {true, false}) {
        container().set(currentSSIDProvider, isAtOffice ? std::optional<QString>("Office") : std::nullopt);
        clock.advance(600ms);
        EXPECT_TRUE(systemProxyBecomes(!isAtOffice));
        // While suspended, requests fail and the system proxy is off, yet the switch stays on.
        // That is how the program knows to resume when the network is left.
        EXPECT_TRUE(waitUntil([&] { return (exitAddress() == "(failed)") == isAtOffice; }));
        EXPECT_TRUE(read(isStartProvider));
    }
}

TEST_F(RunSwitchTest, AFailedSystemProxyPutsTheSwitchAndTheSettingBack) {
    config.networkProps.systemProxy = false;
    startWithProfile();
    // The space at the end keeps the longer command that sets the state of the same proxy from
    // failing as well.
    tools.setFailing({"networksetup -setsecurewebproxy "});

    // Turning the system proxy on also starts the run, so a failure has to undo both, including
    // the web entry.
    EXPECT_EQ(errorOf(read(commonActionProvider).toggleSystemProxy(true)), "System proxy update failed");
    EXPECT_FALSE(read(isStartProvider));
    EXPECT_FALSE(read(networkSettingProvider).systemProxy);
    EXPECT_TRUE(waitUntil([&] { return !tools.service().web.enabled; }));

    // The same call goes through once the tool works, which shows that nothing of the failed
    // attempt is left behind.
    tools.setFailing({});
    await(read(commonActionProvider).toggleSystemProxy(true));
    EXPECT_TRUE(read(isStartProvider) && tools.service().socks.enabled);
}

TEST_F(RunSwitchTest, ACrashIsShownOnceAndTheNextStartBringsTheCoreBack) {
    startWithProfile();
    // The call is not awaited; the test goes on from the lost connection instead.
    spawn(read(coreControllerProvider).crash());
    ASSERT_TRUE(waitUntil([&] { return !read(coreControllerProvider).isCoreConnected(); }));
    EXPECT_EQ(read(coreStatusProvider), CoreStatus::disconnected);

    toggle();
    EXPECT_EQ(read(coreStatusProvider), CoreStatus::connected);
    EXPECT_EQ(exitAddress(), "127.0.0.1");
    // The one message is from the crash. Starting again adds none.
    EXPECT_EQ(user.messages.size(), 1);
}

TEST_F(RunSwitchTest, AStartThatFailsIsReportedAndLeavesTheProgramUsable) {
    // Nothing exists at this path yet, so the automatic start fails, but the program must still
    // finish its initialisation.
    installation.corePath = home.root.filePath("core");
    config.appSettingProps.autoRun = true;
    startWithProfile("rules: ['MATCH,Nowhere']");
    EXPECT_TRUE(read(initProvider));
    EXPECT_EQ(user.messages.last(), "Core is unavailable");

    // Now the core can be launched, and the next obstacle is the profile, whose rule names an
    // unknown target.
    ASSERT_TRUE(QFile::link(standInCorePath, installation.corePath));
    EXPECT_THAT(errorOf([&] { toggle(); }), HasText("Nowhere"));
    EXPECT_FALSE(read(isStartProvider));
    EXPECT_TRUE(systemProxyBecomes(false));

    writeFileCreating(home.paths.profileFilePath(1), directProfile);
    // Brings up the core and the run together: the switch was off before, and no toggle follows.
    await(read(coreActionProvider).restartCore(true));
    EXPECT_EQ(exitAddress(), "127.0.0.1");
}

TEST_F(RunSwitchTest, WithoutAProfileThePortIsServedAllTheSame) {
    start();
    toggle();
    EXPECT_EQ(exitAddress(), "127.0.0.1");
}

TEST_F(RunSwitchTest, TunAsksForAuthorisationOnceAndTakesTheSystemDnsWithIt) {
    config.appSettingProps.autoRun = true;
    startWithProfile();
    SetupAction& setup = read(setupActionProvider);
    // Records just the wish for TUN. Whether it is really on is kept in realTunEnableProvider,
    // which stays false after a refusal.
    read(systemActionProvider).toggleTun();

    tools.refusePrompt();
    EXPECT_FALSE(await(setup.updateCoreConfig()));
    EXPECT_FALSE(read(realTunEnableProvider));
    EXPECT_EQ(promptCount(), 1);

    // Lifts the refusal. The two updates that then overlap must share one prompt and both succeed.
    tools.setFailing({});
    auto meanwhile = setup.updateCoreConfig();
    EXPECT_TRUE(await(setup.updateCoreConfig()));
    EXPECT_TRUE(await(std::move(meanwhile)));
    EXPECT_EQ(promptCount(), 1);
    EXPECT_TRUE(read(isStartProvider));
    EXPECT_TRUE(readFile(home.paths.coreConfigPath()).contains("tun:\n  enable: true"));
    EXPECT_TRUE(waitUntil([&] { return tools.service().dns.contains("223.5.5.5"); }));

    // Stopping has to take our DNS server out of the system settings again.
    toggle();
    EXPECT_TRUE(waitUntil([&] { return !tools.service().dns.contains("223.5.5.5"); }));
}

TEST_F(RunSwitchTest, AnUnchangedConfigurationIsSentAgainOnlyByForce) {
    startWithProfile();
    for (const bool force : {false, true}) {
        // With the file removed, its return shows whether the apply has written the configuration
        // again.
        QFile::remove(home.paths.coreConfigPath());
        await(read(setupActionProvider).applyProfile({.force = force}));
        EXPECT_EQ(QFile::exists(home.paths.coreConfigPath()), force);
    }
}

TEST_F(RunSwitchTest, TheCoresEventsReachTheirProviders) {
    ScriptedCore core;
    installation.corePath = core.path();
    // Only creates the program and connects by hand, so the scripted core stands in for a real
    // one.
    create();
    await(read(coreActionProvider).connectCore());
    const auto watching = container().listen(isUpdatingProvider("geo_resource_GEOIP"), [] {});

    core.sendEvent(CoreEventType::delay, {{"name", "Tokyo"}, {"url", "u"}, {"value", 42}});
    // The types "geoip" and "geo-ip" must both lead to the same GEOIP entry; otherwise the second
    // event would not end the update.
    core.sendEvent(CoreEventType::geoUpdate, {{"type", "geoip"}, {"updating", true}});
    ASSERT_TRUE(waitUntil([&] { return read(isUpdatingProvider("geo_resource_GEOIP")); }));
    core.sendEvent(CoreEventType::geoUpdate, {{"type", "geo-ip"}, {"updating", false}, {"error", "no route"}});
    ASSERT_TRUE(waitUntil([&] { return !read(isUpdatingProvider("geo_resource_GEOIP")); }));

    EXPECT_EQ(user.messages, (QStringList{"Updating GEOIP...", "no route"}));
    // This event was sent before the other two, so it has been handled by now and needs no wait.
    EXPECT_EQ(read(delayProvider("Tokyo", "u")), 42);
    // Moves the clock on so that the delayed fetch of the groups comes due.
    clock.advance(5600ms);
    core.awaitRequest(ActionMethod::getProxies);
}

} // namespace
} // namespace veltora::test
