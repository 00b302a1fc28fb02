// The window, the tray, the hot keys and the system's events while the program runs.
#include "platform/key_codes.h"
#include "shell/shell_test.h"
#include "state/logs.h"
#include "state/network_state.h"
#include "state/profiles/profiles.h"
#include "state/proxies/groups.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/system_state.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>

namespace veltora::test {
namespace {

// Tests fill in config, devices and platform before start(), then change settings through
// container(), read state through read(), and move time only by clock.advance().
class OnTheDesktop : public ShellTest {
protected:
    /// "-" stands for a separator, and "*" marks what is checked.
    static QString outlineOf(const TrayMenu& menu) {
        // Only the top level is written out. A submenu appears as its label alone, so its items
        // need a call of their own.
        const auto textOf = [](const TrayMenuItem& item) {
            return item.label.isEmpty() ? "-" : item.label + (item.state == Qt::Checked ? "*" : "");
        };
        return mapped(menu, textOf).join('|');
    }

    // The menu may follow a change of state a little later, so this waits. The outline is read
    // again for the result, so that a failure prints the menu as it then was. Write the separators
    // around a label to match it whole: "|Stop|" does not match a longer label.
    [[nodiscard]] testing::AssertionResult menuShows(const QString& part) const {
        const bool isShown = waitUntil([&] { return outlineOf(devices.tray->menu).contains(part); });
        return testing::AssertionResult(isShown) << qPrintable(outlineOf(devices.tray->menu));
    }

    // Entries may still be queued, so the events run first. The whole payload has to be equal:
    // "pause" counts "[APP] pause" and nothing longer.
    int timesLogged(const QString& line) const {
        processPendingEvents();
        return static_cast<int>(std::ranges::count(read(logsProvider).items(), "[APP] " + line, &Log::payload));
    }

    void changeSettings(const std::function<void(AppSettingProps&)>& edit) const {
        container().update(appSettingProvider, edit);
    }
};

TEST_F(OnTheDesktop, ClosingSavesAndHidesUnlessTheUserWantsItToExit) {
    start();
    ASSERT_TRUE(windowBecomesActive());
    // Changed just before the close, so that there is something new to find in the stored config
    // afterwards.
    changeSettings([](auto& settings) { settings.showLabel = true; });
    window().close();
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(platform.desktop->isShownInDock);
    EXPECT_TRUE(waitUntil([this] { return storedConfig().appSettingProps.showLabel; }));

    changeSettings([](auto& settings) { settings.minimizeOnExit = false; });
    devices.tray->choose({"Show"});
    ASSERT_TRUE(windowBecomesActive());
    EXPECT_TRUE(platform.desktop->isShownInDock);
    // Ctrl+W hides the window even now that closing it would exit. An exit runs under a limit of
    // three seconds, so no timer due in 3 s means that none has begun.
    TestWindow(window()).press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(clock.hasTimerIn(3s));

    devices.tray->choose({"Show"});
    ASSERT_TRUE(windowBecomesActive());
    window().close();
    EXPECT_TRUE(processEnds());
}

TEST_F(OnTheDesktop, RenderingPausesOnlyAfterFiveSecondsOutOfSight) {
    start();
    ASSERT_TRUE(windowBecomesActive());
    window().close();
    // One millisecond short of the five seconds. Showing the window has to drop the countdown: if
    // it ran on, the 6 s below would bring it to 10999 ms and log a pause.
    clock.advance(4999ms);
    devices.tray->choose({"Show"});
    ASSERT_TRUE(windowBecomesActive());
    clock.advance(6s);
    EXPECT_EQ(timesLogged("pause"), 0);

    // A minimized window counts as out of sight just as a hidden one does.
    window().setWindowState(Qt::WindowMinimized);
    clock.advance(5s);
    EXPECT_EQ(timesLogged("pause"), 1);
    bool hasDrawn = false;
    // The signal can come from the render thread. With receiver as the context, the lambda runs in
    // the test's thread, and the connection ends with receiver, which is destroyed before
    // hasDrawn.
    QObject receiver;
    QObject::connect(&window(), &QQuickWindow::afterRendering, &receiver, [&] { hasDrawn = true; });
    window().setWindowState(Qt::WindowNoState);
    // The clock has not moved since the window came back, so resuming has no delay.
    EXPECT_EQ(timesLogged("resume"), 1);
    EXPECT_TRUE(waitUntil([&] { return hasDrawn; }));
}

TEST_F(OnTheDesktop, TheTrayMenuMirrorsTheStateAndChangesIt) {
    // The profile has to be stored before the start; Main and Video in the menu are its groups.
    storeProfile();
    start();
    ASSERT_TRUE(menuShows("Show|Start|Speed statistics*|-|Rule*|Global|Direct|-|Main|Video|-|Auto launch|"
                          "Copying environment variables|-|Exit"));

    devices.tray->choose({"Start"});
    ASSERT_TRUE(menuShows("|Stop|"));
    // The entries for TUN and the system proxy are there only while the program is started; the
    // outline above goes from the groups straight to "Auto launch".
    EXPECT_TRUE(menuShows("Video|-|TUN|System proxy*|-|Auto launch"));
    EXPECT_TRUE(waitUntil([this] { return tools.service().socks.enabled; }));
    EXPECT_EQ(exitAddress(), "127.0.0.1");

    devices.tray->choose({"Main", "REJECT"});
    // Entry 8 is Main, counting separators from 0: Show, Stop, Speed statistics, -, Rule, Global,
    // Direct, -, Main. An entry added before it shifts this index.
    EXPECT_TRUE(waitUntil([this] { return outlineOf(devices.tray->menu[8].submenu) == "DIRECT|REJECT*"; }));
    EXPECT_TRUE(waitUntil([this] { return exitAddress() == "(failed)"; }));

    devices.tray->choose({"Copying environment variables", "Fish"});
    const QString port = QString::number(config.patchClashConfig.mixedPort);
    EXPECT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text().contains(port); }));

    devices.tray->choose({"Direct"});
    // In direct mode the groups leave the menu, so TUN follows the modes after a single separator.
    EXPECT_TRUE(menuShows("Rule|Global|Direct*|-|TUN"));
    changeSettings([](auto& settings) { settings.locale = "zh_CN"; });
    EXPECT_TRUE(menuShows("退出"));
}

TEST_F(OnTheDesktop, TheTrayShowsTheNewestSpeedInWholeUnits) {
    start();
    const auto titleBecomes = [this](const QString& title) {
        return waitUntil([&] { return devices.tray->face.title == title; });
    };
    EXPECT_TRUE(titleBecomes("0 B/s\n0 B/s"));
    // 1023 is still below 1024 and stays in bytes; 1536 / 1024 = 1.5 is rounded up to 2 KB.
    appendToBoundedListState(container(), trafficsProvider, Traffic{1023, 1536});
    EXPECT_TRUE(titleBecomes("1023 B/s\n2 KB/s"));
    // 5 * 2^50 bytes are 5 * 1024 = 5120 TB, as TB is the largest unit. The LL is needed because
    // the shift would overflow an int.
    appendToBoundedListState(container(), trafficsProvider, Traffic{5LL << 50, 1 << 20});
    EXPECT_TRUE(titleBecomes("5120 TB/s\n1 MB/s"));
    // The entry was checked, so choosing it switches the title off.
    devices.tray->choose({"Speed statistics"});
    EXPECT_TRUE(titleBecomes(""));
}

TEST_F(OnTheDesktop, HotKeysFollowTheirBindingsAndOneThatIsTakenStopsNoOther) {
    const auto control = [](int usage) { return HotKey{keyboardKey(usage), {KeyboardModifier::control}}; };
    const auto bind = [](HotAction action, int usage) {
        return HotKeyAction{action, keyboardKey(usage), {KeyboardModifier::control}};
    };
    config.hotKeyActions = {bind(HotAction::start, 4),
                            bind(HotAction::mode, 5),
                            bind(HotAction::view, 6),
                            {HotAction::tun, keyboardKey(7), {}},
                            bind(HotAction::proxy, 8)};
    // The taken key belongs to the first binding in the list. If registering gave up there, none
    // of the bindings after it would react below.
    platform.hotKeys->taken = {control(4)};
    start();

    // Three presses go once round the modes and end at rule, where the program began. The checks
    // further down count on that.
    for (const Mode mode : {Mode::global, Mode::direct, Mode::rule}) {
        platform.hotKeys->press(control(5));
        EXPECT_EQ(read(patchClashConfigProvider).mode, mode);
    }
    for (const bool isVisible : {false, true}) {
        platform.hotKeys->press(control(6));
        EXPECT_EQ(window().isVisible(), isVisible);
    }
    // TUN is off at first, so a press that counted would turn it on. A binding without a modifier
    // does nothing.
    platform.hotKeys->press({keyboardKey(7), {}});
    EXPECT_FALSE(read(patchClashConfigProvider).tun.enable);
    // The system proxy setting is on at first, so off shows that the last binding works too.
    platform.hotKeys->press(control(8));
    EXPECT_FALSE(read(networkSettingProvider).systemProxy);

    // The new list replaces the old one whole: the key that changed the mode now starts the
    // program, and the mode has to stay at rule.
    container().set(hotKeyActionsProvider, {bind(HotAction::start, 5)});
    platform.hotKeys->press(control(5));
    EXPECT_TRUE(waitUntil([this] { return read(isStartProvider); }));
    EXPECT_EQ(read(patchClashConfigProvider).mode, Mode::rule);

    // While a key recorder is open its keys reach it alone, also those of a binding stored meanwhile.
    container().set(hotKeyRecordersProvider, 1);
    container().set(hotKeyActionsProvider, {bind(HotAction::start, 5), bind(HotAction::mode, 6)});
    platform.hotKeys->press(control(6));
    // This key would stop the program if the press got through.
    platform.hotKeys->press(control(5));
    EXPECT_EQ(read(patchClashConfigProvider).mode, Mode::rule);
    EXPECT_TRUE(read(isStartProvider));
    // Closing the recorder puts the newest list in force: the key that toggled the window before
    // now changes the mode.
    container().set(hotKeyRecordersProvider, 0);
    platform.hotKeys->press(control(6));
    EXPECT_EQ(read(patchClashConfigProvider).mode, Mode::global);
}

TEST_F(OnTheDesktop, TheLoginItemFollowsTheSettingOnceThatHasSettled) {
    start();
    // Each change starts the wait of 600 ms anew, so 3 * 599 = 1797 ms pass without a write. One
    // more millisecond completes the last wait, and only the last value is written.
    for (const bool wanted : {true, false, true}) {
        changeSettings([&](auto& settings) { settings.autoLaunch = wanted; });
        clock.advance(599ms);
    }
    EXPECT_EQ(devices.loginItem->changeCount, 0);
    clock.advance(1ms);
    EXPECT_TRUE(waitUntil([this] { return devices.loginItem->enabled; }));
    EXPECT_EQ(devices.loginItem->changeCount, 1);
}

TEST_F(OnTheDesktop, AChangeOfNetworkRenewsTheAddressesUnlessOnlyAVpnCameOrWent) {
    using enum ConnectionKind;
    devices.wifi->name = "Home";
    start();
    // The count is read right after the report, so a renewal has to be asked for within it, not
    // later.
    const auto checksAfter = [this](const QList<ConnectionKind>& kinds) {
        const int before = read(checkIpNumProvider);
        platform.network->report(kinds);
        return read(checkIpNumProvider) - before;
    };
    EXPECT_EQ(checksAfter({wifi}), 1);
    EXPECT_TRUE(waitUntil([this] { return read(currentSSIDProvider) == "Home"; }));
    // The old address is dropped at once, and the new one is there after 300 ms.
    EXPECT_EQ(read(localIpProvider), std::nullopt);
    clock.advance(300ms);
    EXPECT_EQ(checksAfter({wifi}), 0);
    EXPECT_EQ(read(localIpProvider), "192.168.1.20");
    EXPECT_EQ(checksAfter({wifi, vpn}), 0);
    // Leaving the VPN aside, this is a change from wifi to ethernet, so it counts.
    EXPECT_EQ(checksAfter({ethernet, vpn}), 1);
    // The device still has the name "Home"; it is no longer shown because wifi is not among the
    // connections.
    EXPECT_TRUE(waitUntil([this] { return !read(currentSSIDProvider); }));
}

} // namespace
} // namespace veltora::test
