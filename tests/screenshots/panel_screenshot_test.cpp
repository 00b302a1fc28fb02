#include "screenshots/panel_screenshot_test.h"

#include "l10n/message_locale.h"
#include "l10n/messages.h"
#include "screenshots/screenshot_test.h"
#include "state/settings.h"

namespace veltora::test {

void PanelScreenshotTest::shoot(const QString& name, const QString& qml, const QString& ready,
                                const std::function<void()>& prepare) {
    storeAuthorisation();
    show("QtQuick", "Item {}"); // Starts the program, whose settings the pictures change.
    const auto take = [&](const QString& variant, QSize size, ThemeMode mode, bool waitsForReady) {
        container().update(themeSettingProvider, [mode](ThemeProps& theme) { theme.themeMode = mode; });
        show("Veltora.Panel", qml, size);
        if (waitsForReady) {
            ASSERT_TRUE(comesToShow(ready));
        } else {
            ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows(messages::loadingPanelData()); }));
        }
        prepare();
        screen->settle();
        saveScreenshot(window->grabWindow(), name + '-' + variant);
    };
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        take("wide-" + nameOf(mode), {900, 640}, mode, true);
        take("narrow-" + nameOf(mode), {380, 640}, mode, true);
    }
    // The data has come by now, and stays for the Russian picture, in which `ready` reads otherwise.
    container().update(themeSettingProvider,
                       [](ThemeProps& theme) { theme.textScale = {.enable = true, .scale = 1.4}; });
    loadMessages(*parseLocale("ru"));
    take("cramped", {380, 400}, ThemeMode::light, false);
    loadMessages(*parseLocale("en"));
    container().set(themeSettingProvider, {});
}

} // namespace veltora::test
