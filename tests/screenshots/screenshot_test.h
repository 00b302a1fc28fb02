// The fixture of the screenshots. Each scene is a test, so that a QML warning in any of them fails the test run too.
#pragma once

#include "storage/settings/theme_props.h"
#include "support/kit/kit_test.h"

namespace veltora::test {

/// Into build/screenshots/, as `name`.png.
void saveScreenshot(const QImage& picture, const QString& name);

/// Each look of a screen, in turn: wide and narrow, light and dark, then at its most cramped (the smallest window,
/// Russian and the largest text) and in Chinese. `take` gets the look's name and the window's size while the theme and
/// the language are set for it; afterwards the theme is the default again and the language English.
void forEachLook(Container& container, QSize narrow, const std::function<void(const QString& look, QSize size)>& take);

class ScreenshotTest : public KitTest {
protected:
    /// Shows the scene in each look. `prepare` runs on each before the picture is taken.
    void shoot(const QString& name, const QString& qml, const std::function<void()>& prepare = [] {});

    void showScene(const QString& qml, QSize size, ThemeMode mode);
};

} // namespace veltora::test
