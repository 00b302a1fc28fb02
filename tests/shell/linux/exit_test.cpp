/*
 * Ends the shell inside the test's own process while a real core runs, and checks what remains of
 * the proxy, the DNS servers, the tray, the settings and the core. SetUp() waits until the proxy
 * is on and notes the core's process. Two tests then stop the core by a signal and break or block
 * the tray's channel, so that the exit has to get by without either.
 */
#include "shell/linux/core_process.h"
#include "shell/shell_test.h"
#include "state/actions/store_action.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "support/platform/fake_channel_end.h"

#include <csignal>

namespace veltora::test {
namespace {

class Exit : public ShellTest {
protected:
    void SetUp() override {
        config.appSettingProps.autoRun = true;
        start();
        ASSERT_TRUE(waitUntil([this] { return tools.service().socks.enabled; }));
        // The shell runs in the test's process, so the core is a child of that.
        core = coreOf(QCoreApplication::applicationPid());
        ASSERT_NE(core, 0);
    }

    [[nodiscard]] bool coreEnds() const {
        return waitUntil([this] { return hasEnded(core); });
    }

    int core = 0;
};

TEST_F(Exit, UndoesEverythingAndSavesWhatWasPendingThoughAnOnIsStillQueued) {
    const QStringList ownServers = tools.service().dns;
    container().set(realTunEnableProvider, true);
    // The servers must have changed first, or finding the own ones at the end would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return tools.service().dns != ownServers; }));

    container().update(networkSettingProvider, [](NetworkProps& network) { network.bypassDomain = {"late.test"}; });
    devices.tray->choose({"Exit"});
    // A second request while the first is under way; the end must still come just once.
    requestQuit();
    ASSERT_TRUE(processEnds());
    processPendingEvents();
    EXPECT_EQ(endCount, 1);
    EXPECT_TRUE(hasEnded(core));
    EXPECT_FALSE(devices.tray->isShown);
    EXPECT_EQ(tools.service().dns, ownServers);
    for (const auto& service : tools.state().services) {
        EXPECT_FALSE(service.web.enabled || service.secureWeb.enabled || service.socks.enabled);
    }
    EXPECT_EQ(storedConfig().networkProps.bypassDomain, QStringList{"late.test"});
}

TEST_F(Exit, WritesNothingBackAfterTheDataWasCleared) {
    container().update(appSettingProvider, [](AppSettingProps& settings) { settings.showLabel = true; });
    read(storeActionProvider).stopSaving();
    requestQuit();
    ASSERT_TRUE(processEnds());
    EXPECT_FALSE(storedConfig().appSettingProps.showLabel);
}

TEST_F(Exit, AStepThatFailsStillTakesTheCoreAlong) {
    // From here on a call to the tray throws, so the exit meets a failing step.
    const Subscription brokenTray =
        context.channels.hostEnd(TrayChannel::channelName).serve([](const MethodCall&) -> Task<QVariant> {
            throw Error("broken");
        });
    ::kill(core, SIGSTOP);
    requestQuit();
    ASSERT_TRUE(processEnds());
    EXPECT_TRUE(coreEnds());
    EXPECT_FALSE(tools.service().socks.enabled);
}

TEST_F(Exit, AStepThatHangsIsCutOffAfterThreeSecondsWithoutWaitingForTheCore) {
    const Completer<QVariant> stuck;
    const Subscription stuckTray =
        context.channels.hostEnd(TrayChannel::channelName).serve([stuck](const MethodCall&) { return stuck.task(); });
    ::kill(core, SIGSTOP);
    requestQuit();
    // Time may move only once the limit is running and the proxy is off: 2999 ms are not enough,
    // and one more ends the program.
    ASSERT_TRUE(waitUntil([this] { return clock.hasTimerIn(3s) && !tools.service().socks.enabled; }));
    clock.advance(2999ms);
    EXPECT_EQ(endCount, 0);
    clock.advance(1ms);
    EXPECT_EQ(endCount, 1);
    EXPECT_TRUE(coreEnds());
    // Lets the step that still waits on the task go on, after all checks are made.
    stuck.complete(QVariant());
}

} // namespace
} // namespace veltora::test
