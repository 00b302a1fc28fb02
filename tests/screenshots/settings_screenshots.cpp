/*
 * Takes pictures of the settings pages, each pushed over an empty scene by the path of its QML
 * file. Settings changed between two calls of shootPage are there for the later pictures.
 */
#include "l10n/messages.h"
#include "screenshots/screenshot_test.h"
#include "state/settings.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora::test {
namespace {

class SettingsScreens : public ScreenshotTest {
protected:
    /// Opens the page of that file, and then clicks through the texts of those message keys.
    void shootPage(const QString& name, const QString& file, const QStringList& clicks = {}) {
        shoot(name, "Item {}", [&] {
            spawn(pushPage(&page(), {"Dashboard/settings/" + file}));
            user->settle();
            for (const QString& key : clicks) {
                // The callers pass keys and not texts because the language changes from look to
                // look: the key "language" is looked up anew in English, Russian and Chinese.
                user->scrollIntoView(messages::lookupText(key));
                user->click(messages::lookupText(key));
            }
        });
    }
};

TEST_F(SettingsScreens, SettingsTab) {
    shootPage("settings", "ToolsPage.qml");
    container.update(appSettingProvider, [](AppSettingProps& settings) { settings.locale = "zh_CN"; });
    shootPage("settings-language", "ToolsPage.qml", {"language"});
}

TEST_F(SettingsScreens, CorePages) {
    shootPage("basic-config", "core/BasicConfigPage.qml");
    shootPage("basic-config-keep-alive", "core/BasicConfigPage.qml", {"keepAliveIntervalDesc"});
    shootPage("advanced-config", "core/AdvancedConfigPage.qml");
    shootPage("network-settings", "core/NetworkSettingsPage.qml");
    shootPage("dns-settings", "core/DnsSettingsPage.qml");
    shootPage("dns-settings-end", "core/DnsSettingsPage.qml", {"domain"});
    shootPage("dns-nameservers", "core/DnsSettingsPage.qml", {"nameserver"});
}

TEST_F(SettingsScreens, ThemePages) {
    shootPage("theme", "theme/ThemeSettingsPage.qml");
    // forEachLook resets the theme before its Chinese look, so these colours hold for the first
    // five looks of theme-end. The scale of 1.125 holds for four, as the cramped look puts 1.4 in
    // its place.
    container.update(themeSettingProvider, [](ThemeProps& theme) {
        theme.primaryColors << 0xFF9C27B0;
        theme.primaryColor = 0xFF008C85;
        theme.textScale.scale = 1.125;
    });
    shootPage("theme-end", "theme/ThemeSettingsPage.qml", {"textScale"});
    shootPage("theme-palette", "theme/ThemeSettingsPage.qml", {"add"});
}

} // namespace
} // namespace veltora::test
