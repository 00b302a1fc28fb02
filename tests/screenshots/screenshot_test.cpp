/*
 * Runs a scene through six looks and saves a picture of each. forEachLook sets the theme and the
 * language and calls take, in which shoot builds the scene afresh, runs prepare and lets the
 * window settle before it grabs the picture.
 */
#include "screenshots/screenshot_test.h"

#include "l10n/message_locale.h"
#include "state/settings.h"

namespace veltora::test {

void ScreenshotTest::shoot(const QString& name, const QString& qml, const std::function<void()>& prepare) {
    forEachLook(container, narrow, [&](const QString& look, QSize size) {
        show(qml, size, VELTORA_SOURCE_DIR "/tests/screenshots/gallery");
        prepare();
        user->settle();
        saveScreenshot(window->grabWindow(), name + '-' + look);
    });
}

void ScreenshotTest::showScene(const QString& qml, QSize size, ThemeMode mode) {
    container.update(themeSettingProvider, [mode](ThemeProps& theme) { theme.themeMode = mode; });
    show(qml, size, VELTORA_SOURCE_DIR "/tests/screenshots/gallery");
}

void forEachLook(Container& container, QSize narrow, const std::function<void(const QString& look, QSize size)>& take) {
    const auto setMode = [&container](ThemeMode mode) {
        container.update(themeSettingProvider, [mode](ThemeProps& theme) { theme.themeMode = mode; });
    };
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        setMode(mode);
        take("wide-" + nameOf(mode), {900, 640});
        take("narrow-" + nameOf(mode), narrow);
    }
    setMode(ThemeMode::light);
    container.update(themeSettingProvider, [](ThemeProps& theme) { theme.textScale = {.enable = true, .scale = 1.4}; });
    loadMessages(*parseLocale("ru"));
    take("cramped", {380, 400});
    // This drops the large text and with it any theme that a test has set: such a change lasts
    // through the cramped look and is gone from the Chinese one on.
    container.set(themeSettingProvider, {});
    loadMessages(*parseLocale("zh_CN"));
    take("chinese", {380, 640});
    loadMessages(*parseLocale("en"));
    container.set(themeSettingProvider, {});
}

void saveScreenshot(const QImage& picture, const QString& name) {
    const QDir folder(VELTORA_BIN_DIR "/../screenshots");
    // A failed save marks the test as failed but lets the remaining looks go on. mkpath also
    // succeeds when the folder is already there.
    EXPECT_TRUE(folder.mkpath(".") && picture.save(folder.filePath(name + ".png")));
}

} // namespace veltora::test
