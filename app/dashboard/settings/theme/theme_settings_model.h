// Brightness, pure black and the text scale.
#pragma once

#include "ui_kit/screen_model.h"

#include <QColor>

namespace veltora {

class ThemeSettingsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// "system", "light" or "dark".
    Q_PROPERTY(QString themeMode READ themeMode NOTIFY changed)
    Q_PROPERTY(bool pureBlack READ pureBlack NOTIFY changed)
    Q_PROPERTY(bool isTextScaled READ isTextScaled NOTIFY changed)
    Q_PROPERTY(double textScale READ textScale NOTIFY changed)
    /// "100%".
    Q_PROPERTY(QString textScalePercent READ textScalePercent NOTIFY changed)

public:
    static constexpr double minimumTextScale = 0.8;
    static constexpr double maximumTextScale = 1.4;

    QString themeMode() const;
    bool pureBlack() const;
    bool isTextScaled() const;
    double textScale() const;
    QString textScalePercent() const;

    Q_INVOKABLE void setThemeMode(const QString& mode);
    Q_INVOKABLE void setPureBlack(bool isOn);
    Q_INVOKABLE void setTextScaled(bool isOn);
    /// Keeps the switch as it is.
    Q_INVOKABLE void setTextScale(double scale);

    /// The grey that a control is drawn in while it takes no input: its luminance, lifted a little.
    Q_INVOKABLE static QColor greyed(const QColor& color);

private:
    void start() override;
};

} // namespace veltora
