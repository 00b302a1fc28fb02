#include "ui_kit/theme/text_theme.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QResource>

#include <cmath>

namespace veltora {
namespace {

/// Those of the families that are installed, with `fallback` in place of a missing first one.
QStringList installed(QStringList families, const QFont& fallback) {
    if (!QFontDatabase::hasFamily(families.first())) {
        families.first() = fallback.family();
    }
    const QString first = families.takeFirst();
    families.removeIf([](const QString& family) { return !QFontDatabase::hasFamily(family); });
    return QStringList{first} + families;
}

double lineHeight(const QFont& style) {
    return std::ceil(QFontMetricsF(style).height());
}

} // namespace

TextTheme textThemeFor(double scale, const QString& locale) {
    // Emoji are named, or some of them come from a monochrome font. Symbols that Roboto lacks, such as the arrows of
    // the traffic line, come from a small font before the CJK one, which is tens of megabytes.
    const QStringList fallbacks{"Noto Color Emoji", "Apple Color Emoji", "DejaVu Sans",
                                locale.startsWith("ja") ? "Noto Sans CJK JP" : "Noto Sans CJK SC"};
    const QStringList text = installed(QStringList{"Roboto"} + fallbacks, QGuiApplication::font());
    const QStringList code =
        installed(QStringList{"JetBrains Mono"} + fallbacks, QFontDatabase::systemFont(QFontDatabase::FixedFont));

    const auto style = [scale](const QStringList& families, int size, QFont::Weight weight) {
        QFont font(families);
        font.setPixelSize(qRound(size * scale));
        font.setWeight(weight);
        font.setHintingPreference(QFont::PreferVerticalHinting);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        return font;
    };
    return {.headlineMedium = style(text, 28, QFont::Bold),
            .headlineSmall = style(text, 22, QFont::Bold),
            .titleLarge = style(text, 20, QFont::Medium),
            .titleMedium = style(text, 16, QFont::Medium),
            .titleSmall = style(text, 14, QFont::Medium),
            .bodyLarge = style(text, 15, QFont::Normal),
            .bodyMedium = style(text, 14, QFont::Normal),
            .bodySmall = style(text, 12, QFont::Normal),
            .labelLarge = style(text, 14, QFont::Medium),
            .labelMedium = style(text, 12, QFont::Medium),
            .labelSmall = style(text, 11, QFont::Medium),
            .monospace = style(code, 13, QFont::Normal)};
}

QString iconFontFamily() {
    static const QString family = [] {
        // Read in place when it is stored as it is: the font database would otherwise keep a copy of it for good.
        const QResource font(":/fonts/icons.ttf");
        const QByteArray data = font.compressionAlgorithm() == QResource::NoCompression
                                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()),
                                                              static_cast<qsizetype>(font.size()))
                                    : font.uncompressedData();
        return QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(data)).value(0);
    }();
    return family;
}

TextMetrics::TextMetrics(const TextTheme& styles, double scale)
    : bodySmallHeight(lineHeight(styles.bodySmall)), bodyMediumHeight(lineHeight(styles.bodyMedium)),
      bodyLargeHeight(lineHeight(styles.bodyLarge)), labelSmallHeight(lineHeight(styles.labelSmall)),
      titleMediumHeight(lineHeight(styles.titleMedium)), m_scale(scale) {}

double TextMetrics::textScaledValue(double size) const {
    return size * (1 + (m_scale - 1) / 2);
}

double TextMetrics::shrinkOnlyScaledValue(double size) const {
    return size * std::min(1.0, textScaledValue(1));
}

double TextMetrics::columnsWidth(int count) const {
    return std::max(0.0, count * textScaledValue(160) + (count - 1) * shrinkOnlyScaledValue(14));
}

QSizeF TextMetrics::textSize(const QString& text, const QFont& style) const {
    return QFontMetricsF(style).size(0, text);
}

} // namespace veltora
