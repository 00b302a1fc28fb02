#include "dashboard/settings/theme/hct_picker_model.h"

#include "ui_kit/theme/color/hct.h"

#include <cmath>

namespace veltora {
namespace {

QColor hct(double hue, double chroma, double tone) {
    return Hct(hue, chroma, tone).toColor();
}

} // namespace

void HctPickerModel::setColor(const QColor& color) {
    if (color == m_color) {
        return;
    }
    m_color = color;
    const Hct value(color.rgb());
    m_hue = value.hue();
    m_chroma = value.chroma();
    m_tone = value.tone();
    emit colorChanged();
    emit changed();
}

void HctPickerModel::setHue(double hue) {
    m_hue = hue;
    compose();
}

void HctPickerModel::setChroma(double chroma) {
    m_chroma = chroma;
    compose();
}

void HctPickerModel::setTone(double tone) {
    m_tone = tone;
    compose();
}

/// The three values stay as they were set, though the colour may hold less chroma than asked for.
void HctPickerModel::compose() {
    m_color = hct(m_hue, m_chroma, m_tone);
    emit colorChanged();
    emit changed();
}

QColor HctPickerModel::hueThumbColor() const {
    return hct(m_hue, 100, 80);
}

QColor HctPickerModel::chromaThumbColor() const {
    return hct(m_hue, m_chroma, 80);
}

QVariantList HctPickerModel::hueTrackColors() const {
    QVariantList colors;
    for (int hue = 0; hue <= 360; hue += 10) {
        colors << hct(hue, 100, 60);
    }
    return colors;
}

QVariantList HctPickerModel::chromaTrackColors() const {
    QVariantList colors;
    for (int step = 0; step < 50; ++step) {
        colors << hct(m_hue, maximumChroma * step / 49, 60);
    }
    return colors;
}

QVariantList HctPickerModel::toneColors() const {
    QVariantList colors;
    for (int tone = 0; tone <= 100; tone += 10) {
        colors << hct(m_hue, m_chroma, tone);
    }
    return colors;
}

int HctPickerModel::framedTone() const {
    const auto rounded = static_cast<int>(std::lround(m_tone));
    return rounded % 10 == 0 ? rounded : -1;
}

} // namespace veltora
