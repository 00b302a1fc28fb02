/*
 * Pictures the settings scenes by handing `shoot` a name and a snippet of QML for each. Where a
 * scene shows stored state, the test puts that state into `container` first, and the scene reads
 * it from there. An empty state is therefore pictured before its provider is filled.
 */
#include "l10n/messages.h"
#include "platform/key_codes.h"
#include "screenshots/screenshot_test.h"
#include "state/services.h"
#include "state/settings.h"

namespace veltora::test {
namespace {

class AppSettingsScreens : public ScreenshotTest {};

TEST_F(AppSettingsScreens, Application) {
    shoot("settings-application", "ApplicationSettingsScene {}");
    shoot("settings-ports", "PortsDialogScene {}");
}

TEST_F(AppSettingsScreens, ExcludedNetworks) {
    shoot("settings-ssids-empty", "ExcludeSsidsScene {}");
    // Has to follow the empty picture above. The last name is long enough to wrap, so the row is
    // also seen with more than one line.
    container.set(excludeSSIDsProvider, {"Home", "Office 5G", "A café with a very long network name that wraps"});
    shoot("settings-ssids", "ExcludeSsidsScene {}");
}

TEST_F(AppSettingsScreens, HotKeys) {
    using enum KeyboardModifier;
    // One action has two modifiers and the other has one, so the list shows key combinations of
    // both lengths.
    container.set(hotKeyActionsProvider, {{HotAction::start, keyboardKey(0x13), {control, shift}},
                                          {HotAction::mode, keyboardKey(0x3E), {meta}}});
    shoot("settings-hotkeys", "HotkeyManagementScene {}");
    shoot("settings-hotkey-recorder", "HotkeyRecorderScene {}");
    // A bare Tab leaves the recorder for the dialog's buttons.
    shoot("settings-hotkey-recorder-by-keyboard", "HotkeyRecorderScene {}",
          [&] { ASSERT_TRUE(user->tabTo(messages::remove())); });
}

TEST_F(AppSettingsScreens, DeveloperAndAbout) {
    shoot("settings-developer", "DeveloperModeScene {}");
    shoot("settings-about", "AboutScene {}");
}

} // namespace
} // namespace veltora::test
