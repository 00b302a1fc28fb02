/*
 * Reads and writes the theme mode, pure black and the text scale in `themeSettingProvider`,
 * keeping no copy of its own. A setter only updates the provider; `start` listens to the three
 * fields and emits `changed`, upon which QML calls the getters again.
 */
#include "dashboard/settings/theme/theme_settings_model.h"

#include "state/settings.h"

#include <cmath>

namespace veltora {

void ThemeSettingsModel::start() {
    listen(
        themeSettingProvider,
        [](const ThemeProps& theme) { return std::tuple(theme.themeMode, theme.pureBlack, theme.textScale); },
        [this] { emit changed(); });
}

QString ThemeSettingsModel::themeMode() const {
    return nameOf(container().read(themeSettingProvider).themeMode);
}

bool ThemeSettingsModel::pureBlack() const {
    return container().read(themeSettingProvider).pureBlack;
}

bool ThemeSettingsModel::isTextScaled() const {
    return container().read(themeSettingProvider).textScale.enable;
}

double ThemeSettingsModel::textScale() const {
    return container().read(themeSettingProvider).textScale.scale;
}

QString ThemeSettingsModel::textScalePercent() const {
    // `std::round` takes a half away from zero.
    return QString::number(static_cast<int>(std::round(textScale() * 100))) + '%';
}

void ThemeSettingsModel::setThemeMode(const QString& mode) {
    // A name that matches no mode is ignored and the stored mode stays.
    if (const auto value = valueNamed<ThemeMode>(mode)) {
        container().update(themeSettingProvider, [&](ThemeProps& theme) { theme.themeMode = *value; });
    }
}

void ThemeSettingsModel::setPureBlack(bool isOn) {
    container().update(themeSettingProvider, [isOn](ThemeProps& theme) { theme.pureBlack = isOn; });
}

void ThemeSettingsModel::setTextScaled(bool isOn) {
    container().update(themeSettingProvider, [isOn](ThemeProps& theme) { theme.textScale.enable = isOn; });
}

void ThemeSettingsModel::setTextScale(double scale) {
    // While scaling is off the stored scale is left alone, so it is still there when the switch
    // goes back on.
    if (!isTextScaled()) {
        return;
    }
    // A request for 2.0 is stored as 1.4, and one for 0.5 as 0.8.
    const double clamped = std::clamp(scale, minimumTextScale, maximumTextScale);
    container().update(themeSettingProvider, [clamped](ThemeProps& theme) { theme.textScale.scale = clamped; });
}

QColor ThemeSettingsModel::greyed(const QColor& color) {
    const double luminance = 0.2126 * color.red() + 0.7152 * color.green() + 0.0722 * color.blue();
    // Pure red has a luminance of 54 and becomes 84; black becomes 30. White would reach 285,
    // hence the cap at 255. The alpha is kept.
    const int grey = std::min(255, static_cast<int>(std::lround(luminance)) + 30);
    return QColor(grey, grey, grey, color.alpha());
}

} // namespace veltora
