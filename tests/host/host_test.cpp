/*
 * Drives the host through the client classes WindowExt, AutoLaunchHandler and WifiSsid, or through
 * raw channel calls, and checks the effect on the fake devices. Answers cross the channels
 * asynchronously, so a test awaits a task or processes pending events before it looks. State set
 * on a fake, such as its status or refusal, must be in place before the call that reads it.
 */
#include "host_fixture.h"
#include "platform/auto_launch.h"
#include "platform/wifi_ssid.h"
#include "platform/window_ext.h"

#include <QGuiApplication>

#include <csignal>

namespace veltora::test {
namespace {

// A quit is refused by leaving the event unaccepted and is passed on as a request. The first one
// is delivered while nobody listens, yet it reaches the listener on subscribing. The two signals
// then bring the count from 1 to 3.
TEST_F(HostTest, RefusesEveryQuitAndPassesEachOnEvenFromBeforeAnybodyListened) {
    WindowExt windowExt(context.channels);
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    EXPECT_FALSE(quit.isAccepted());
    processPendingEvents();

    int requests = 0;
    const Subscription listening = windowExt.onShouldTerminate([&] { ++requests; });
    EXPECT_EQ(requests, 1);
    std::raise(SIGTERM);
    std::raise(SIGINT);
    EXPECT_TRUE(waitUntil([&] { return requests == 3; }));
    // Otherwise Qt would quit by itself when the last window closes.
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(HostTest, HidesTheWindowOnlyTheFirstTime) {
    QWindow window;
    window.show();
    context.adoptWindow(window);
    EXPECT_FALSE(window.isVisible());
    window.show();
    // The second adoption of the same window must leave it visible.
    context.adoptWindow(window);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(HostTest, ReopensOnlyAWindowThatCannotBeSeen) {
    // No window has been adopted yet, and the call must cope with that.
    host.delegate().applicationShouldHandleReopen();
    QWindow window;
    context.adoptWindow(window);
    // The offscreen platform warns that it cannot raise a window.
    const auto restore = qScopeGuard(
        [handler = qInstallMessageHandler([](auto, const auto&, const auto&) {})] { qInstallMessageHandler(handler); });
    const auto reopens = [&] {
        // Cleared before each call, so a true result can come only from this reopening.
        desktop->isShownInDock = false;
        host.delegate().applicationShouldHandleReopen();
        return desktop->isShownInDock;
    };
    EXPECT_TRUE(reopens());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(reopens());
    // Reopening removes the minimized state alone and leaves the window maximized.
    window.setWindowStates(Qt::WindowMinimized | Qt::WindowMaximized);
    EXPECT_TRUE(reopens());
    EXPECT_EQ(window.windowStates(), Qt::WindowMaximized);
}

TEST_F(HostTest, ChangesTheLoginItemOnlyWhenItDiffers) {
    const AutoLaunchHandler autoLaunch(context.channels);
    // Starting from disabled, the four steps change the item twice: at the first true and at the
    // last false.
    for (const bool wanted : {false, true, true, false}) {
        await(autoLaunch.syncAutoLaunch(wanted));
        EXPECT_EQ(await(autoLaunch.isAutoLaunchEnabled()), wanted);
    }
    // A bare true as the argument is answered with null and leaves the item alone, so the count
    // stays 2.
    EXPECT_TRUE(call("launch_at_startup", "launchAtStartupSetEnabled", true).isNull());
    EXPECT_EQ(loginItem->changeCount, 2);

    const LogRecorder log;
    // A refusal does not fail the awaited call. It shows in the log and in the state that is read
    // back.
    loginItem->isRefusing = true;
    await(autoLaunch.syncAutoLaunch(true));
    EXPECT_FALSE(await(autoLaunch.isAutoLaunchEnabled()));
    EXPECT_THAT(log.text(), HasText("refused"));
}

TEST_F(HostTest, ServesNoOtherMethod) {
    for (const char* channel : {"launch_at_startup", "tray_manager", "wifi_ssid", "window_ext"}) {
        EXPECT_THROW(call(channel, "other"), NotImplementedError) << channel;
    }
}

TEST_F(HostTest, GivesTheWifiNameOrNone) {
    const WifiSsid client(context.channels);
    EXPECT_EQ(await(client.readWifiSsid()), std::nullopt);
    wifi->name = "Café";
    EXPECT_EQ(await(client.readWifiSsid()), "Café");
}

TEST_F(HostTest, AnswersADecidedPermissionAtOnceWithoutAPrompt) {
    using enum LocationStatus;
    // Both refusals give 2 and both grants give 0, whether the permission is checked or requested.
    for (const auto& [status, code] :
         {std::pair{restricted, 2}, {denied, 2}, {authorizedAlways, 0}, {authorizedWhenInUse, 0}}) {
        wifi->status = status;
        EXPECT_EQ(call("wifi_ssid", "checkPermission"), code);
        EXPECT_EQ(call("wifi_ssid", "requestPermission"), code);
    }
    EXPECT_EQ(wifi->promptCount, 0);
}

TEST_F(HostTest, AnswersEveryWaitingPermissionRequest) {
    const WifiSsid client(context.channels);
    // A status given by number instead of by name reads as plain denied, not as permanentlyDenied.
    wifi->decide(static_cast<LocationStatus>(9));
    EXPECT_EQ(await(client.checkWifiPermission()), WifiSsidPermission::denied);

    for (const auto& [decision, answer] : {std::pair{LocationStatus::denied, WifiSsidPermission::permanentlyDenied},
                                           {LocationStatus::authorizedWhenInUse, WifiSsidPermission::granted}}) {
        // A decided status would be answered at once without a prompt, so each round begins
        // undecided.
        wifi->status = LocationStatus::notDetermined;
        wifi->promptCount = 0;
        auto first = client.requestWifiPermission();
        auto second = client.requestWifiPermission();
        // Both requests must have reached the device before the decision, or the test would not
        // show that one decision answers two waiting requests.
        ASSERT_TRUE(waitUntil([&] { return wifi->promptCount == 2; }));
        processPendingEvents();
        EXPECT_FALSE(first.isReady());
        wifi->decide(decision);
        EXPECT_EQ(await(std::move(first)), answer);
        EXPECT_EQ(await(std::move(second)), answer);
    }
}

} // namespace
} // namespace veltora::test
