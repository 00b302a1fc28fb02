// The fixture of the screenshots. Each scene is a test, so that a QML warning in any of them fails the test run too.
#pragma once

#include "storage/settings/theme_props.h"
#include "support/kit/kit_test.h"

namespace veltora::test {

/// Into build/screenshots/, as `name`.png.
void saveScreenshot(const QImage& picture, const QString& name);

class ScreenshotTest : public KitTest {
protected:
    /// Shows the scene wide and narrow, light and dark, at its most cramped (the smallest window, Russian and the
    /// largest text) and in Chinese. `prepare` runs on each before the picture is taken.
    void shoot(const QString& name, const QString& qml, const std::function<void()>& prepare = [] {});

    void showScene(const QString& qml, QSize size, ThemeMode mode);
};

} // namespace veltora::test
