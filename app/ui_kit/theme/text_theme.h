// The text styles, and the sizes that follow the text scale.
#pragma once

#include <QFont>
#include <QObject>
#include <QSizeF>
#include <QtQmlIntegration/qqmlintegration.h>

namespace veltora {

struct TextTheme {
    QFont headlineMedium;
    QFont headlineSmall;
    QFont titleLarge;
    QFont titleMedium;
    QFont titleSmall;
    QFont bodyLarge;
    QFont bodyMedium;
    QFont bodySmall;
    QFont labelLarge;
    QFont labelMedium;
    QFont labelSmall;
    QFont monospace;
};

/// The locale decides between the Japanese and the Chinese forms of the characters that both use.
TextTheme textThemeFor(double scale, const QString& locale);

/// The family of the icon font, whose ligatures turn "search" into the glyph.
QString iconFontFamily();

/// Reached as `Theme.metrics`, so that a binding which calls these functions follows the text scale.
class TextMetrics {
    Q_GADGET
    QML_VALUE_TYPE(textMetrics)
    /// The height of one line.
    Q_PROPERTY(double bodySmallHeight MEMBER bodySmallHeight CONSTANT)
    Q_PROPERTY(double bodyMediumHeight MEMBER bodyMediumHeight CONSTANT)
    Q_PROPERTY(double bodyLargeHeight MEMBER bodyLargeHeight CONSTANT)
    Q_PROPERTY(double labelSmallHeight MEMBER labelSmallHeight CONSTANT)
    Q_PROPERTY(double titleMediumHeight MEMBER titleMediumHeight CONSTANT)
    Q_PROPERTY(double ruleListItemExtent READ ruleListItemExtent CONSTANT)

public:
    TextMetrics() = default;
    TextMetrics(const TextTheme& styles, double scale);

    /// Grows and shrinks half as much as the text.
    Q_INVOKABLE double textScaledValue(double size) const;
    Q_INVOKABLE double shrinkOnlyScaledValue(double size) const;
    /// The width of so many dashboard columns with the gaps between them.
    Q_INVOKABLE double columnsWidth(int count) const;
    Q_INVOKABLE QSizeF textSize(const QString& text, const QFont& style) const;

    double ruleListItemExtent() const { return bodyLargeHeight + bodyMediumHeight + 12; }

    double bodySmallHeight = 0;
    double bodyMediumHeight = 0;
    double bodyLargeHeight = 0;
    double labelSmallHeight = 0;
    double titleMediumHeight = 0;

private:
    double m_scale = 1;
};

} // namespace veltora
