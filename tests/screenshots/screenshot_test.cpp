#include "screenshots/screenshot_test.h"

#include "l10n/message_locale.h"
#include "state/settings.h"

namespace veltora::test {

void ScreenshotTest::shoot(const QString& name, const QString& qml, const std::function<void()>& prepare) {
    const auto take = [&](const QString& variant, QSize size, ThemeMode mode) {
        showScene(qml, size, mode);
        prepare();
        user->settle();
        saveScreenshot(window->grabWindow(), name + '-' + variant);
    };
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        take("wide-" + nameOf(mode), wide, mode);
        take("narrow-" + nameOf(mode), narrow, mode);
    }

    container.update(themeSettingProvider, [](ThemeProps& theme) { theme.textScale = {.enable = true, .scale = 1.4}; });
    loadMessages(*parseLocale("ru"));
    take("cramped", {380, 400}, ThemeMode::light);
    container.set(themeSettingProvider, {});
    loadMessages(*parseLocale("zh_CN"));
    take("chinese", narrow, ThemeMode::light);
    loadMessages(*parseLocale("en"));
    container.set(themeSettingProvider, {});
}

void ScreenshotTest::showScene(const QString& qml, QSize size, ThemeMode mode) {
    container.update(themeSettingProvider, [mode](ThemeProps& theme) { theme.themeMode = mode; });
    show(qml, size, VELTORA_SOURCE_DIR "/tests/screenshots/gallery");
}

void saveScreenshot(const QImage& picture, const QString& name) {
    const QDir folder(VELTORA_BIN_DIR "/../screenshots");
    EXPECT_TRUE(folder.mkpath(".") && picture.save(folder.filePath(name + ".png")));
}

} // namespace veltora::test
