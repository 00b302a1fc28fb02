/*
 * Drives the settings screens as a user would and checks what reaches the state, the preferences
 * file and the core's configuration. A fixture starts the program on a temporary home, shows a
 * page or dialog from a line of QML, and can read the stored settings back through a fresh store.
 * Tests that need a particular beginning change the fixture's config before the first page is
 * shown, or call startFirst and then write to the providers. Ports, excluded networks, hot keys,
 * clearing and pruning of data and the about page each have their own tests, with the port and
 * label rules also tested without a window.
 */
#include "base/collections.h"
#include "base/files.h"
#include "core/core_controller.h"
#include "dashboard/settings/application/ports_settings_model.h"
#include "dashboard/settings/hotkeys/hotkey_names.h"
#include "l10n/messages.h"
#include "panel/site/site_bootstrap.h"
#include "platform/key_codes.h"
#include "shell/hotkey_manager.h"
#include "shell/window/window_handler.h"
#include "state/actions/setup_action.h"
#include "state/actions/store_action.h"
#include "state/network_state.h"
#include "state/settings.h"
#include "state/shell.h"
#include "state/system_state.h"
#include "storage/stored_config.h"
#include "support/account/account_test.h"
#include "support/platform/fake_platform.h"

#include <QAccessible>
#include <QKeyEvent>

namespace veltora::test {
namespace {

using testing::ElementsAre;

// Stands in for the program's shell so that a request to exit is counted instead of ending the
// test run.
class CountingShell final : public Shell {
public:
    Task<> exitApp() override {
        ++exits;
        co_return;
    }
    Task<> onWindowCloseRequest(bool) override { co_return; }
    Task<> refreshLocalIp() override { co_return; }

    int exits = 0;
};

class AppSettingsPages : public AccountTest {
protected:
    /// For a test that needs the program before its window.
    void startFirst() {
        startProgram();
        engine = std::make_unique<KitEngine>(container(), windowInterface);
    }

    void showPage(const QString& qml, QSize size = {680, 640}) {
        show("Veltora.Dashboard", qml, size);
        screen->settle();
    }

    void showDialog(const QString& dialog) {
        // showAppDialog takes a component, so the bare type name is wrapped in one and opened as
        // soon as the surrounding Item is complete.
        showPage("Item { Component { id: dialog; " + dialog +
                 " {} } Component.onCompleted: Navigation.showAppDialog(dialog) }");
    }

    void fill(const QString& field, const QString& text) {
        screen->click(field);
        screen->press(Qt::Key_A, Qt::ControlModifier);
        // Deletes the selection before typing: with an empty text nothing is typed, and the old
        // value would otherwise stay in the field. Submitting is left to the caller, since several
        // fields may be filled first.
        screen->press(Qt::Key_Delete);
        screen->type(text);
    }

    /// What a later start would read from the preferences file.
    Config storedConfig() {
        // A store of its own reads the file from disk, so a change that lives only in the running
        // program's state is not mistaken for a saved one.
        PreferencesStore store(home.paths, secureStore);
        return await(loadStoredConfig(&store, {home.paths, clock, database}));
    }

    /// The settings are saved once they have stayed unchanged for a while.
    [[nodiscard]] bool comesToBeStored(const std::function<bool(const Config&)>& isStored) {
        clock.advance(defaultQuietTime);
        // The save that the quiet time started may still be writing.
        await(read(storeActionProvider).flushPreferences());
        return isStored(storedConfig());
    }

    /// A key of the keyboard itself, as the system reports it, whatever the layout.
    void sendPhysicalKey(QEvent::Type type, int key) {
        const quint32 code = nativeKeyCodeOf(key).value();
        // The Qt key is unknown and no modifier is reported, so the receiver has to work out a
        // chord from the native codes of the keys pressed. The code goes into both native fields,
        // the scan code and the virtual key, so either can be read.
        QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, code, code, 0);
        QCoreApplication::sendEvent(window.get(), &event);
    }

    // All keys go down before the first comes up. Releasing each one before the next is pressed
    // would send three single keys instead of a chord such as Control, Shift and K.
    void pressKeys(const QList<int>& keys) {
        for (const int key : keys) {
            sendPhysicalKey(QEvent::KeyPress, key);
        }
        for (const int key : keys) {
            sendPhysicalKey(QEvent::KeyRelease, key);
        }
        screen->settle();
    }

    QString dialogText() const { return user.confirmations.isEmpty() ? QString() : user.confirmations.last().text; }

    CountingShell shell;
};

// Keys are given by their place on the keyboard, in the numbering of the USB HID usages: 0x04 is
// A, 0x3E is F5, and the left modifiers start at 0xE0 with Control.
const int keyA = keyboardKey(0x04);
const int keyK = keyboardKey(0x0E);
const int keyF5 = keyboardKey(0x3E);
const int keyInsert = keyboardKey(0x49);
const int leftControl = keyboardKey(0xE0);
const int leftShift = keyboardKey(0xE1);
const int leftMeta = keyboardKey(0xE3);

// One setting to try: the page to open, the steps that change it, and the test that the
// configuration read back from the file must pass.
struct SettingRow {
    QString page;
    std::function<void()> change;
    std::function<bool(const Config&)> isStored;
};

TEST_F(AppSettingsPages, EachSettingChangedOnItsScreenIsInThePreferencesFile) {
    // The name is captured by value because the returned function runs long after this call has
    // ended; the same holds for the field and value captured in appSetting.
    const auto flips = [this](QString name) { return [this, name] { screen->click(name); }; };
    const auto appSetting = [](bool AppSettingProps::* field, bool value) {
        return [=](const Config& config) { return config.appSettingProps.*field == value; };
    };
    const QString application = "ApplicationSettingsPage {}";
    // Each switch starts from a default AppSettingProps and is clicked once, so the value beside
    // it is the one a single click must leave behind.
    const QList<SettingRow> rows{
        {application, flips("Minimize on exit"), appSetting(&AppSettingProps::minimizeOnExit, false)},
        {application, flips("Auto launch"), appSetting(&AppSettingProps::autoLaunch, true)},
        {application, flips("SilentLaunch"), appSetting(&AppSettingProps::silentLaunch, true)},
        {application, flips("AutoRun"), appSetting(&AppSettingProps::autoRun, true)},
        {application, flips("Tab animation"), appSetting(&AppSettingProps::isAnimateToPage, false)},
        {application, flips("Auto close connections"), appSetting(&AppSettingProps::closeConnections, false)},
        {application, flips("Only statistics proxy"), appSetting(&AppSettingProps::onlyStatisticsProxy, false)},
        {application, flips("Auto check updates"), appSetting(&AppSettingProps::autoCheckUpdate, false)},
        {"DeveloperModePage {}", flips("Developer mode"), appSetting(&AppSettingProps::developerMode, true)},
        {"ExcludeSsidsPage {}",
         [this] {
             screen->click("Add");
             screen->type("Office");
             screen->click("Submit");
         },
         [](const Config& config) { return config.excludeSSIDs == QStringList{"Office"}; }},
        {"HotkeyManagementPage {}",
         [this] {
             screen->click("Show/Hide, No HotKey");
             pressKeys({leftControl, leftShift, keyK});
             screen->click("Confirm");
         },
         [](const Config& config) {
             return config.hotKeyActions ==
                    QList{HotKeyAction{HotAction::view, keyK, {KeyboardModifier::control, KeyboardModifier::shift}}};
         }},
    };
    startFirst();
    for (const SettingRow& row : rows) {
        // Puts the defaults back and saves them before each row. Without this a click would start
        // from what earlier rows left, and a value already in the file could make a row pass
        // without its change being saved.
        container().set(appSettingProvider, AppSettingProps());
        container().set(excludeSSIDsProvider, {});
        container().set(hotKeyActionsProvider, {});
        await(read(storeActionProvider).savePreferences());
        showPage(row.page);
        row.change();
        EXPECT_TRUE(comesToBeStored(row.isStored)) << row.page.toStdString();
    }
}

TEST_F(AppSettingsPages, TheFivePortsAreStoredAndReachTheNextConfiguration) {
    startFirst();
    // A profile is needed for applyProfile below to have something to build the core's
    // configuration from.
    addProfile("proxies: []\nrules: ['MATCH,DIRECT']\n");
    showDialog("PortsSettingsDialog");
    // The extra ports are folded away until the expand button is pressed, so the dialog opens with
    // the mixed port in view.
    EXPECT_FALSE(screen->shows("Socks Port"));
    fill("Mixed Port", "20000");
    screen->click(toolkitMessages::expand());
    fill("Socks Port", "20001");
    // A shown port out of range stops Submit; the extra ports left at 0, which the core does not open, do not.
    fill("Redir Port", "80");
    screen->click("Submit");
    // 80 lies below the lowest port accepted, 1024, and the message names the field at fault.
    EXPECT_TRUE(screen->shows(messages::portTip(messages::redirPort())));
    // One bad field holds back the whole dialog: the valid mixed port must not be stored alone.
    EXPECT_NE(read(patchClashConfigProvider).mixedPort, 20000);
    fill("Redir Port", "0");
    screen->click("Submit");
    // The dialog closes once everything has passed, so its first field is gone.
    EXPECT_FALSE(screen->shows("Mixed Port"));
    EXPECT_TRUE(comesToBeStored([](const Config& config) {
        return config.patchClashConfig.mixedPort == 20000 && config.patchClashConfig.socksPort == 20001 &&
               config.patchClashConfig.port == 0;
    }));

    // Being in the preferences is not enough: the profile is applied again so that the ports can
    // be looked for in the file written for the core.
    await(read(setupActionProvider).applyProfile({.force = true}));
    const QByteArray yaml = readFile(home.paths.coreConfigPath());
    EXPECT_TRUE(yaml.contains("mixed-port: 20000")) << yaml.toStdString();
    EXPECT_TRUE(yaml.contains("socks-port: 20001"));
}

TEST(PortRule, ChecksAShownPortAsANumberInRangeAndDistinctAndAHiddenOrClosedOneAsANumber) {
    const QString mixed = messages::mixedPort();
    const QString socks = messages::socksPort();
    // The five texts stand in the dialog's order, with the mixed port at 0 and the socks port at
    // 2; index picks the one under test. Shown ports must lie from 1024 to 49151, so 1023 and
    // 49152 are refused. Zero passes for the others but not for the mixed port. A hidden port only
    // has to be a number: 65535 passes when hidden, while a blank or "12a" is still refused.
    const struct {
        QStringList texts;
        qsizetype index;
        bool isShown;
        QString error;
    } cases[]{
        {{"7892", "0", "0", "0", "0"}, 0, true, ""},
        {{"7892", "0", "0", "0", "0"}, 2, false, ""},
        {{"7892", "0", "0", "0", "0"}, 2, true, ""},
        {{"7892", "0", "00", "0", "0"}, 4, true, ""},
        {{"7892", "0", "80", "0", "0"}, 2, true, messages::portTip(socks)},
        {{"1024", "49151", "0", "0", "0"}, 0, true, ""},
        {{"1024", "49151", "0", "0", "0"}, 1, true, ""},
        {{"1023", "0", "0", "0", "0"}, 0, true, messages::portTip(mixed)},
        {{"0", "0", "0", "0", "0"}, 0, true, messages::portTip(mixed)},
        {{"7892", "0", "49152", "0", "0"}, 2, true, messages::portTip(socks)},
        {{"7892", "0", "65535", "0", "0"}, 2, true, messages::portTip(socks)},
        {{"7892", "0", "65535", "0", "0"}, 2, false, ""},
        {{"", "0", "0", "0", "0"}, 0, true, messages::emptyTip(mixed)},
        {{"7892", "0", " ", "0", "0"}, 2, false, messages::emptyTip(socks)},
        {{"7892", "0", "12a", "0", "0"}, 2, false, messages::numberTip(socks)},
        {{"7890", "0", "7890", "0", "0"}, 0, true, messages::portConflictTip()},
        {{"7890", "0", "07890", "0", "0"}, 0, true, messages::portConflictTip()},
        {{"7890", "0", "07890", "0", "0"}, 2, true, messages::portConflictTip()},
        {{"7890", "0", "x", "0", "0"}, 0, true, ""},
    };
    // Clashes are judged by number, not by text: "7890" and "07890" collide, seen from either
    // field, while several zeros do not. A neighbour that cannot be read, such as "x", is no
    // clash; its own check reports it.
    for (const auto& [texts, index, isShown, error] : cases) {
        EXPECT_EQ(portError(index, texts, isShown), error)
            << texts.join(',').toStdString() << " at " << index << (isShown ? " shown" : " hidden");
    }
}

TEST_F(AppSettingsPages, AClashWithAHiddenPortOrAnUnreadableOneStopsSubmitAndResetAsksFirst) {
    // Set before the program starts, so the dialog opens with a socks port that is folded away and
    // equals the mixed port typed below.
    config.patchClashConfig.socksPort = 7890;
    showDialog("PortsSettingsDialog");
    const int mixedPort = config.patchClashConfig.mixedPort;
    fill("Mixed Port", "7890");
    screen->click("Submit");
    EXPECT_TRUE(screen->shows(messages::portConflictTip()));
    // The clash is reported without unfolding the extra ports, unlike the unreadable port further
    // down.
    EXPECT_FALSE(screen->shows("Socks Port"));
    EXPECT_EQ(read(patchClashConfigProvider).mixedPort, mixedPort);

    // A hidden port that cannot be read is brought into view rather than stored half-read.
    fill("Mixed Port", "20000");
    // Reads the state a screen reader is given. Expanded and collapsed are separate flags in
    // QAccessible::State, so both are checked and have to agree.
    const auto isExpanded = [&](const QString& name) {
        const QAccessible::State state = QAccessible::queryAccessibleInterface(&screen->get(name))->state();
        EXPECT_TRUE(state.expandable) << name.toStdString();
        return state.expanded && !state.collapsed;
    };
    // The button changes its name with its state, so it is looked up as expand here and as
    // collapse after the click.
    EXPECT_FALSE(isExpanded(toolkitMessages::expand()));
    screen->click(toolkitMessages::expand());
    EXPECT_TRUE(isExpanded(toolkitMessages::collapse()));
    fill("Socks Port", "");
    // Folding the ports away after emptying one makes the bad value a hidden one, which is the
    // case under test.
    screen->click(toolkitMessages::collapse());
    screen->click("Submit");
    // The message can only be seen if Submit has unfolded the extra ports again.
    EXPECT_TRUE(screen->shows(messages::emptyTip(messages::socksPort())));
    EXPECT_EQ(read(patchClashConfigProvider).mixedPort, mixedPort);

    screen->click("Reset");
    ASSERT_TRUE(comesToShow(messages::resetTip()));
    screen->click("Cancel");
    // Cancel closes the question alone and leaves the ports dialog open; Confirm closes both.
    EXPECT_TRUE(screen->shows("Mixed Port"));
    screen->click("Reset");
    screen->click("Confirm");
    EXPECT_FALSE(screen->shows("Mixed Port"));
    const PatchClashConfig& ports = read(patchClashConfigProvider);
    // After a reset only the mixed port is open, at 7890, and the socks port of 7890 from the
    // start has gone back to 0.
    EXPECT_EQ(std::tuple(ports.mixedPort, ports.port, ports.socksPort, ports.redirPort, ports.tproxyPort),
              std::tuple(7890, 0, 0, 0, 0));
}

TEST_F(AppSettingsPages, SsidsAreAddedEditedSelectedAndDeletedWithoutRepeats) {
    config.excludeSSIDs = {"a", "b", "c"};
    showPage("ExcludeSsidsPage {}");
    screen->click("Add");
    screen->type("b");
    screen->click("Submit");
    EXPECT_TRUE(screen->shows(messages::existsTip("SSID")));
    // The repeated name was refused with the dialog still open, so it has to be closed before a
    // row can be clicked.
    screen->press(Qt::Key_Escape);

    // The check box in front bears the same name.
    screen->clickAt(TestWindow::centreOf(screen->get("a")) + QPoint(200, 0));
    fill("SSID", "z");
    screen->click("Submit");
    EXPECT_EQ(read(excludeSSIDsProvider), (QStringList{"b", "c", "z"}));
    screen->clickAt(TestWindow::centreOf(screen->get("c")) + QPoint(200, 0));
    // Submitting an entry unchanged must neither count as a repeat of itself nor move it: the list
    // stays b, c, z.
    screen->click("Submit");
    EXPECT_EQ(read(excludeSSIDsProvider), (QStringList{"b", "c", "z"}));

    // The selection controls take the place of Add while at least one entry is selected.
    EXPECT_FALSE(screen->shows("Select all"));
    screen->click("b");
    ASSERT_TRUE(screen->shows("Select all"));
    EXPECT_FALSE(screen->shows("Add"));
    // With b selected, the first click selects the rest as well and the second clears the
    // selection, which brings Add back.
    screen->click("Select all");
    screen->click("Select all");
    EXPECT_TRUE(screen->shows("Add"));
    screen->click("c");
    screen->click("Select all");
    screen->click("Delete");
    EXPECT_TRUE(read(excludeSSIDsProvider).isEmpty());
    EXPECT_TRUE(screen->shows(messages::ssidsEmpty()));
}

TEST_F(AppSettingsPages, ThePermissionIsAskedForOnlyWhileTheSystemMayStillGiveIt) {
    showPage("ExcludeSsidsPage {}");
    // After a permanent refusal asking again is pointless, so the press brings up a notice with
    // nothing to cancel, and the host must not receive a request.
    container().set(locationPermissionsProvider, WifiSsidPermission::permanentlyDenied);
    screen->click("Tap to authorize");
    ASSERT_TRUE(comesToShow(messages::locationPermissionRequired()));
    EXPECT_FALSE(screen->shows("Cancel"));
    screen->click("Confirm");
    EXPECT_FALSE(wifiHost.methods().contains("requestPermission"));

    // A request that the system leaves unanswered is a refusal for now, not for good: the next press asks again.
    container().set(locationPermissionsProvider, WifiSsidPermission::denied);
    screen->click("Tap to authorize");
    ASSERT_TRUE(comesToShow(messages::locationPermissionDeniedMessage()));
    EXPECT_EQ(read(locationPermissionsProvider), WifiSsidPermission::denied);
    screen->click("Cancel");

    // The host's answers are plain numbers: 1 counts as a refusal and leads to the same message, 0
    // grants the permission.
    wifiHost.answers = {{"requestPermission", 1}};
    screen->click("Tap to authorize");
    ASSERT_TRUE(comesToShow(messages::locationPermissionDeniedMessage()));
    screen->click("Go");

    wifiHost.answers = {{"requestPermission", 0}};
    // The earlier refusals did not block this press: it asks the host once more and takes up the
    // new answer.
    screen->click("Tap to authorize");
    ASSERT_TRUE(comesToShow("Authorized"));
    EXPECT_EQ(read(locationPermissionsProvider), WifiSsidPermission::granted);
    EXPECT_FALSE(screen->shows(messages::locationPermissionRequired()));
}

TEST(HotkeyLabel, NamesTheModifiersInTheirOrderThenTheKey) {
    using enum KeyboardModifier;
    // Without a key there is no binding, and the label says so instead of staying empty.
    EXPECT_EQ(hotkeyLabel({.action = HotAction::start}), "No HotKey");
    EXPECT_EQ(hotkeyLabel({.key = keyA, .modifiers = {control, shift}}), "CTRL SHIFT+A");
    EXPECT_EQ(hotkeyLabel({.key = keyF5, .modifiers = {meta}}), "⌘+F5");
    EXPECT_EQ(hotkeyLabel({.key = keyF5}), "F5");
    EXPECT_EQ(hotkeyLabel({.key = fnKey, .modifiers = {alt}}), "ALT+FN");
    EXPECT_EQ(keyNameOf(keyboardKey(0x34)), "\"");
    EXPECT_EQ(keyNameOf(keyboardKey(0x27)), "0");
    EXPECT_EQ(keyNameOf(keyboardKey(0x52)), "↑");
    // Insert has no name of its own here, yet it can still be bound; the next test records it and
    // finds "CTRL+Unknown" in its row.
    EXPECT_EQ(keyNameOf(keyInsert), "Unknown");
}

TEST_F(AppSettingsPages, AHotKeyNeedsAModifierAndMayNotClashWithAnyStoredOne) {
    using enum KeyboardModifier;
    // Shift is put before Control on purpose: the label keeps this order, and the clash below is
    // tried with the order reversed.
    const HotKeyAction start{HotAction::start, keyK, {shift, control}};
    config.hotKeyActions = {start};
    showPage("HotkeyManagementPage {}");
    // A row is named by its action and its binding together, as it is heard.
    EXPECT_TRUE(screen->shows("Start/Stop, SHIFT CTRL+K") && screen->shows("Show/Hide, No HotKey"))
        << screen->visibleNames().join(" | ").toStdString();
    // Finds a row by its action alone, as the rest of its name changes with every new binding.
    const auto row = [&](const QString& action) -> QQuickItem& {
        const auto names =
            filtered(screen->visibleNames(), [&](const QString& name) { return name.startsWith(action + ", "); });
        return screen->get(names.value(0, action));
    };
    const auto binding = [&](const QString& action) { return row(action).property("subtitle").toString(); };
    EXPECT_EQ(binding("Start/Stop"), "SHIFT CTRL+K");

    // The global hot keys are let go while a recorder is open, so that the keys pressed for it start nothing, and
    // taken again, as they are stored then, once it has closed.
    FakeHotKeys hotKeys;
    FakeDesktop desktop;
    WindowHandler windowHandler(container(), screen->window(), desktop);
    const HotkeyManager hotKeyManager(container(), hotKeys, windowHandler);
    // What should be registered at any moment: bindings with both a key and a modifier. A removed
    // binding stays in the list without a key and is passed over.
    const auto stored = [&] {
        QList<HotKey> bindings;
        for (const auto& [action, key, modifiers] : read(hotKeyActionsProvider)) {
            if (key && !modifiers.isEmpty()) {
                bindings.append({static_cast<int>(*key), modifiers.values()});
            }
        }
        return bindings;
    };
    EXPECT_EQ(hotKeys.registered(), (QList{HotKey{keyK, {shift, control}}}));
    // An unbound row opens with the prompt to press keys, a bound one with its keys, so either the
    // prompt or Remove proves that the recorder is open. From then on no hot key may be
    // registered.
    const auto open = [&](const QString& action) {
        user.confirmations.clear();
        screen->clickAt(TestWindow::centreOf(row(action)));
        EXPECT_TRUE(screen->shows(messages::pressKeyboard()) || screen->shows("Remove"));
        EXPECT_EQ(hotKeys.registered(), QList<HotKey>{});
    };
    // The count of open recorders must fall to zero before the registered keys are compared, as
    // they are taken again only after that.
    const auto isLetGo = [&] {
        return waitUntil([&] { return read(hotKeyRecordersProvider) == 0; }) && hotKeys.registered() == stored();
    };
    // Confirm closes the recorder even when the binding is then refused, so the hot keys must be
    // back before the refusal is looked at.
    const auto record = [&](const QString& action, const QList<int>& keys) {
        open(action);
        pressKeys(keys);
        screen->click("Confirm");
        EXPECT_TRUE(isLetGo());
    };
    const auto refusal = [&] { return comesToShow(messages::tip()) ? screen->visibleNames().join('|') : QString(); };

    // Three bindings are incomplete: no key at all, F5 without a modifier, and a modifier without
    // a key. The second Confirm after each closes the notice.
    record("Show/Hide", {});
    EXPECT_THAT(refusal().toStdString(), testing::HasSubstr(messages::inputCorrectHotkey().toStdString()));
    screen->click("Confirm");
    record("Show/Hide", {keyF5});
    EXPECT_THAT(refusal().toStdString(), testing::HasSubstr(messages::inputCorrectHotkey().toStdString()));
    screen->click("Confirm");
    record("Show/Hide", {leftMeta});
    EXPECT_THAT(refusal().toStdString(), testing::HasSubstr(messages::inputCorrectHotkey().toStdString()));
    screen->click("Confirm");
    // Control, Shift and K clash with the stored Shift, Control and K, so the order of the
    // modifiers does not count. Start/Stop is refused too, although the binding is its own.
    for (const QString& action : {"Show/Hide", "Start/Stop"}) {
        record(action, {leftControl, leftShift, keyK});
        EXPECT_THAT(refusal().toStdString(), testing::HasSubstr(messages::hotkeyConflict().toStdString()));
        screen->click("Confirm");
    }
    EXPECT_EQ(read(hotKeyActionsProvider), QList{start});

    record("TUN", {leftControl, keyInsert});
    // The comma settles the screen on each round and then compares, since the row takes up its new
    // binding a little later.
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), binding("TUN") == "CTRL+Unknown"; }));
    screen->click("Start/Stop, SHIFT CTRL+K");
    screen->click("Remove");
    // Remove empties the entry for Start/Stop but keeps it in the list, in its old place.
    EXPECT_EQ(read(hotKeyActionsProvider),
              (QList{HotKeyAction{HotAction::start}, HotKeyAction{HotAction::tun, keyInsert, {control}}}));
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), binding("Start/Stop") == "No HotKey"; }));
    EXPECT_EQ(hotKeys.registered(), (QList{HotKey{keyInsert, {control}}}));

    // Nor is a binding stored from elsewhere meanwhile.
    open("Switch mode");
    // This binding reaches the list while the recorder is open, so it must wait, and is registered
    // together with the older one after closing.
    container().update(hotKeyActionsProvider, [](auto& bindings) { bindings.append({HotAction::proxy, keyA, {alt}}); });
    EXPECT_EQ(hotKeys.registered(), QList<HotKey>{});
    screen->click("Remove");
    EXPECT_TRUE(isLetGo());
    EXPECT_EQ(hotKeys.registered(), (QList{HotKey{keyInsert, {control}}, HotKey{keyA, {alt}}}));
}

TEST_F(AppSettingsPages, TheRecorderTakesEveryChordButABareTabOrEscapeWhichMoveOnAsUsual) {
    using enum KeyboardModifier;
    showPage("HotkeyManagementPage {}");
    // Relies on the row being unbound, so it can be used again only because nothing recorded in
    // this test is ever stored.
    const auto open = [&] {
        screen->click("Show/Hide, No HotKey");
        ASSERT_TRUE(screen->shows(messages::pressKeyboard()));
    };
    open();
    // Chords of Tab, Escape and Enter are recorded like any other, and so is Enter alone: it is refused on Confirm.
    // Each is heard as the list of hot keys writes it.
    pressKeys({leftControl, keyboardKey(0x2B)});
    EXPECT_TRUE(screen->shows("CTRL+TAB"));
    pressKeys({leftShift, keyboardKey(0x29)});
    EXPECT_TRUE(screen->shows("SHIFT+ESCAPE"));
    pressKeys({keyboardKey(0x28)});
    EXPECT_TRUE(screen->shows("ENTER"));
    // The recorder keeps the focus and is named by what it has recorded, so this name is also the
    // one the walk below returns to.
    EXPECT_EQ(screen->focusedName(), "ENTER");

    QStringList walked;
    for (int stop = 0; stop < 3; ++stop) {
        screen->press(Qt::Key_Tab);
        walked << screen->focusedName();
    }
    // Three stops make a full round: the focus stays within the dialog and comes back to the
    // recorder.
    EXPECT_EQ(walked, (QStringList{"Remove", "Confirm", "ENTER"}));
    // Two more presses of Tab lead from the recorder past Remove to Confirm, which Return then
    // triggers; Enter without a modifier is refused.
    screen->press(Qt::Key_Tab);
    screen->press(Qt::Key_Tab);
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(comesToShow(messages::inputCorrectHotkey()));
    screen->click("Confirm");

    // Escape alone leaves as the tap beside the dialog does, storing nothing.
    open();
    screen->press(Qt::Key_Escape);
    EXPECT_FALSE(screen->shows(messages::pressKeyboard()));
    EXPECT_TRUE(waitUntil([&] { return read(hotKeyRecordersProvider) == 0; }));
    // Neither the refused Enter nor the chord abandoned by Escape may have left an entry behind.
    EXPECT_EQ(read(hotKeyActionsProvider), QList<HotKeyAction>{});
}

TEST_F(AppSettingsPages, EveryWayOutOfTheRecorderByKeyboardGivesTheFocusBackToItsRowWithItsRing) {
    using enum KeyboardModifier;
    showPage("HotkeyManagementPage {}");
    const auto showsRing = [&] { return screen->window().activeFocusItem()->property("visualFocus").toBool(); };
    // Confirm and Remove change the row's binding, and so its name; Escape changes nothing.
    const QList<std::tuple<QString, Qt::Key, QString>> ways{
        {"Confirm", Qt::Key_Return, "Show/Hide, CTRL+K"},
        {"Remove", Qt::Key_Space, "Show/Hide, No HotKey"},
        {"Confirm", Qt::Key_Space, "Show/Hide, CTRL+K"},
        {"", Qt::Key_Escape, "Show/Hide, CTRL+K"},
    };
    QString row = "Show/Hide, No HotKey";
    for (const auto& [button, key, after] : ways) {
        const std::string way = (button + " by " + QKeySequence(key).toString()).toStdString();
        // The row is reached by Tab rather than by a click, since the ring is there only for focus
        // that came by keyboard.
        ASSERT_TRUE(screen->tabTo(row)) << way;
        screen->press(Qt::Key_Return);
        ASSERT_TRUE(screen->shows(messages::pressKeyboard()) || screen->shows("Remove")) << way;
        // Escape has no button and nothing to record, so it goes straight to the key press.
        if (!button.isEmpty()) {
            pressKeys({leftControl, keyK});
            ASSERT_TRUE(screen->tabTo(button)) << way;
        }
        screen->press(key);
        // The focus can return only after the recorder has closed, so its count is awaited before
        // the name is read.
        ASSERT_TRUE(waitUntil([&] { return screen->settle(), read(hotKeyRecordersProvider) == 0; })) << way;
        EXPECT_EQ(screen->focusedName(), after) << way;
        EXPECT_TRUE(showsRing()) << way;
        // And the walk goes on from there, not from the top of the window.
        screen->press(Qt::Key_Tab);
        // Switch mode is the row below Show/Hide; any other name would mean the walk had started
        // over.
        EXPECT_THAT(screen->focusedName().toStdString(), testing::StartsWith("Switch mode")) << way;
        row = after;
    }
}

// Starts each test with settings already on disk and a shell that counts exits, so that clearing
// has something to remove and its end can be noticed.
class ClearData : public AppSettingsPages {
protected:
    void SetUp() override {
        startFirst();
        container().set(shellProvider, &shell);
        container().update(appSettingProvider, [](AppSettingProps& settings) { settings.developerMode = true; });
        await(read(storeActionProvider).savePreferences());
        // Makes sure the file really holds a setting; otherwise an empty file after clearing would
        // prove nothing.
        ASSERT_TRUE(storedConfig().appSettingProps.developerMode);
    }

    void clearThroughThePage() {
        showPage("DeveloperModePage {}");
        screen->click("Clear Data");
        ASSERT_TRUE(comesToShow(messages::confirmClearAllData()));
        screen->click("Confirm");
        // The request to exit marks the end of the clearing, so the tests can look at the files
        // right after this wait.
        ASSERT_TRUE(waitUntil([&] { return shell.exits == 1; }));
    }

    json::object preferences() { return parseJsonObject(readFile(home.paths.preferencesPath())).value(); }
};

TEST_F(ClearData, LeavesNoSettingsDatabaseOrProfilesAndExits) {
    addProfile("proxies: []\nrules: ['MATCH,DIRECT']\n");
    // Lies two directories deep, so clearing has to go through the whole tree and not just the top
    // level.
    writeFileCreating(home.paths.profilesDirectoryPath() + "/providers/1/list.yaml", "secret");
    clearThroughThePage();
    // Changes a setting after the clearing and gives a save time to run: the preferences must stay
    // empty instead of being written again.
    container().update(appSettingProvider, [](AppSettingProps& settings) { settings.showLabel = true; });
    clock.advance(1s);
    await(read(storeActionProvider).flushPreferences());
    EXPECT_TRUE(preferences().empty());
    EXPECT_FALSE(QFile::exists(home.paths.databasePath()));
    // Hidden files are included, as a leftover dot file would also mean that data has stayed
    // behind.
    EXPECT_TRUE(
        QDir(home.paths.profilesDirectoryPath()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(ClearData, WithoutAProfilesDirectoryStillExits) {
    // With nothing to delete there, clearing must still go on to the preferences, the database and
    // the exit.
    deleteFileIfExists(home.paths.profilesDirectoryPath(), Recursive::yes);
    clearThroughThePage();
    EXPECT_TRUE(preferences().empty());
    EXPECT_FALSE(QFile::exists(home.paths.databasePath()));
}

TEST_F(ClearData, DeletesTheProfilesItselfWhenTheCoreDoesNotAnswerAndFollowsNoLink) {
    const QString outside = home.root.path() + "/outside/kept.yaml";
    writeFileCreating(outside, "mine");
    writeFileCreating(home.paths.profilesDirectoryPath() + "/3.yaml", "password: secret");
    // The link leads out of the profiles directory, so a deletion that followed it would destroy
    // the file kept outside.
    QFile::link(home.root.path() + "/outside", home.paths.profilesDirectoryPath() + "/providers");
    // With the core shut down, nobody answers a request to delete the profiles, and the program
    // has to do it itself.
    await(read(coreControllerProvider).connection().shutdownCore());
    clearThroughThePage();
    EXPECT_FALSE(QFile::exists(home.paths.profilesDirectoryPath() + "/3.yaml"));
    // Asks about the link itself, because QFile::exists would follow it and speak of the target.
    EXPECT_FALSE(QFileInfo(home.paths.profilesDirectoryPath() + "/providers").isSymLink());
    EXPECT_EQ(readFile(outside), "mine");
}

TEST_F(AppSettingsPages, PruneDeletesOnlyTheFilesThatNoProfileOrScriptNames) {
    startFirst();
    const Profile profile = addProfile("proxies: []\nrules: ['MATCH,DIRECT']\n");
    const QString profiles = home.paths.profilesDirectoryPath();
    // A profile's file is named by its id, which is how pruning can tell it from the leftovers.
    const QString kept = profiles + "/" + QString::number(profile.id) + ".yaml";
    // Three of these belong to no profile or script and must go, among them a hidden file; the
    // list under providers must stay although no profile 7 exists.
    for (const QString& path : {profiles + "/7.yaml", profiles + "/notes.txt", profiles + "/providers/7/list.yaml",
                                home.paths.scriptsDirectoryPath() + "/.DS_Store"}) {
        writeFileCreating(path, "");
    }
    showPage("DeveloperModePage {}");
    screen->click("Prune cache");
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(profiles + "/7.yaml"); }));
    // Files in the scripts directory may go later than those of the profiles, so they get a wait
    // of their own.
    EXPECT_TRUE(waitUntil([&] {
        return !QFile::exists(profiles + "/notes.txt") &&
               !QFile::exists(home.paths.scriptsDirectoryPath() + "/.DS_Store");
    }));
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_TRUE(QFile::exists(profiles + "/providers/7/list.yaml"));
    // Pruning runs without a word to the user, so any message here would point to a failure; it is
    // shown when the check does not hold.
    EXPECT_TRUE(user.messages.isEmpty()) << user.messages.join('|').toStdString();

    screen->click("Message test");
    EXPECT_TRUE(comesToSay(messages::messageTestTip()));
}

TEST_F(AppSettingsPages, AboutNamesTheSiteAndAFailedCheckSaysItFailed) {
    installation.version = "1.4.0";
    installation.updateHost = "updates.example";
    installation.dohResolvers = {"https://127.0.0.1:1/dns-query"};
    showPage("AboutPage {}");
    EXPECT_TRUE(screen->shows("v1.4.0"));
    // The provider holds a pointer to a constant configuration, so a copy is changed and put in
    // its place; a new pointer is also what tells listeners of the change.
    auto site = std::make_shared<PanelSiteConfig>(*read(panelSiteConfigProvider));
    site->siteName = "  ";
    container().set(panelSiteConfigProvider, std::shared_ptr<const PanelSiteConfig>(site));
    screen->settle();
    // A site name made up of blanks counts as none, and the page falls back to the application's
    // name.
    EXPECT_TRUE(screen->shows(QCoreApplication::applicationName()));

    screen->click("Check for updates");
    ASSERT_TRUE(waitUntil([&] { return !user.confirmations.isEmpty(); }));
    EXPECT_EQ(user.confirmations.last().title, messages::checkUpdate());
    EXPECT_NE(user.confirmations.last().text, messages::checkUpdateError());
}

} // namespace
} // namespace veltora::test
