#include "screenshots/panel_screenshot_test.h"

#include "l10n/message_locale.h"
#include "l10n/messages.h"
#include "screenshots/screenshot_test.h"
#include "state/settings.h"

#include <QAccessible>

namespace veltora::test {
namespace {

bool isShownDialog(const QQuickItem& item) {
    if (!item.isVisible()) {
        return false;
    }
    for (const QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached") && child->property("role").toInt() == QAccessible::Dialog) {
            return true;
        }
    }
    const auto children = item.childItems();
    return std::ranges::any_of(children, [](const QQuickItem* child) { return isShownDialog(*child); });
}

} // namespace

void PanelScreenshotTest::shoot(const QString& name, const QString& qml, const QString& ready,
                                const std::function<void()>& prepare) {
    storeAuthorisation();
    show("QtQuick", "Item {}"); // Starts the program, whose settings the pictures change.
    const auto take = [&](const QString& variant, QSize size, ThemeMode mode, bool waitsForReady) {
        container().update(themeSettingProvider, [mode](ThemeProps& theme) { theme.themeMode = mode; });
        show(module, qml, size);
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

void PanelScreenshotTest::shootDialog(const QString& name, const QString& qml, const QString& ready,
                                      const std::function<void()>& open) {
    shoot(name, qml, ready, [&] {
        open();
        ASSERT_TRUE(comesToShowDialog()) << qPrintable(name);
    });
}

testing::AssertionResult PanelScreenshotTest::comesToShowDialog() {
    const bool isShown = waitUntil([&] { return screen->settle(), isShownDialog(*window->contentItem()); });
    return testing::AssertionResult(isShown) << "No dialog among: " << qPrintable(screen->visibleNames().join(" | "));
}

} // namespace veltora::test
