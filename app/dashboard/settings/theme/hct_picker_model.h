// Composes a colour from hue, chroma and tone, and writes each change into the colour it edits.
#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace veltora {

class HctPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The colour being edited, which the picker starts from.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// The same as 0xAARRGGBB.
    Q_PROPERTY(double argb READ argb NOTIFY colorChanged)
    Q_PROPERTY(double hue READ hue WRITE setHue NOTIFY changed)
    Q_PROPERTY(double chroma READ chroma WRITE setChroma NOTIFY changed)
    Q_PROPERTY(double tone READ tone WRITE setTone NOTIFY changed)
    Q_PROPERTY(QColor hueThumbColor READ hueThumbColor NOTIFY changed)
    Q_PROPERTY(QColor chromaThumbColor READ chromaThumbColor NOTIFY changed)
    /// From left to right.
    Q_PROPERTY(QVariantList hueTrackColors READ hueTrackColors CONSTANT)
    Q_PROPERTY(QVariantList chromaTrackColors READ chromaTrackColors NOTIFY changed)
    /// For the tones 0, 10, ... 100.
    Q_PROPERTY(QVariantList toneColors READ toneColors NOTIFY changed)
    /// The tone of the framed swatch, or -1 when `tone` is none of theirs.
    Q_PROPERTY(int framedTone READ framedTone NOTIFY changed)

public:
    static constexpr double maximumChroma = 150;

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double argb() const { return m_color.rgba(); }
    double hue() const { return m_hue; }
    void setHue(double hue);
    double chroma() const { return m_chroma; }
    void setChroma(double chroma);
    double tone() const { return m_tone; }
    void setTone(double tone);

    QColor hueThumbColor() const;
    QColor chromaThumbColor() const;
    QVariantList hueTrackColors() const;
    QVariantList chromaTrackColors() const;
    QVariantList toneColors() const;
    int framedTone() const;

signals:
    void colorChanged();
    void changed();

private:
    void compose();

    QColor m_color;
    double m_hue = 0;
    double m_chroma = 0;
    double m_tone = 0;
};

} // namespace veltora
