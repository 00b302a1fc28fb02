// `Theme`, where QML takes every colour, text style, radius and duration from.
#pragma once

#include "ui_kit/theme/text_theme.h"
#include "ui_kit/theme/theme_data.h"

#include <QQmlEngine>
#include <QVariantAnimation>

namespace veltora {

// The one theme object of a QML engine. The colours and fonts are the fields of the two base
// structs, exposed directly through MEMBER, so code that writes them must emit `colorsChanged` or
// `textChanged` itself, or bindings keep the old values. `QObject` has to stay the first base, as
// moc requires.
class Theme : public QObject, public ColorScheme, public TextTheme {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor primary MEMBER primary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondary MEMBER secondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiary MEMBER tertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onTertiary MEMBER onTertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiaryContainer MEMBER tertiaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onTertiaryContainer MEMBER onTertiaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor error MEMBER error NOTIFY colorsChanged)
    Q_PROPERTY(QColor onError MEMBER onError NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorContainer MEMBER errorContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onErrorContainer MEMBER onErrorContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor surface MEMBER surface NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSurface MEMBER onSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerLowest MEMBER surfaceContainerLowest NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerLow MEMBER surfaceContainerLow NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainer MEMBER surfaceContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerHigh MEMBER surfaceContainerHigh NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerHighest MEMBER surfaceContainerHighest NOTIFY colorsChanged)
    Q_PROPERTY(QColor outline MEMBER outline NOTIFY colorsChanged)
    Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor inverseOnSurface MEMBER inverseOnSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor inversePrimary MEMBER inversePrimary NOTIFY colorsChanged)

    Q_PROPERTY(bool isDark READ isDark NOTIFY colorsChanged)
    /// The surface of cards, menus and dialogs, and the line around them.
    Q_PROPERTY(QColor card READ card NOTIFY colorsChanged)
    Q_PROPERTY(QColor hairline MEMBER surfaceContainerHighest NOTIFY colorsChanged)
    Q_PROPERTY(QColor success READ success NOTIFY colorsChanged)
    Q_PROPERTY(QColor warning READ warning NOTIFY colorsChanged)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY colorsChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY colorsChanged)
    Q_PROPERTY(QColor darken3PrimaryContainer READ darken3PrimaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor darken2SecondaryContainer READ darken2SecondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(double disabledOpacity MEMBER disabledOpacity CONSTANT)

    Q_PROPERTY(QFont headlineMedium MEMBER headlineMedium NOTIFY textChanged)
    Q_PROPERTY(QFont headlineSmall MEMBER headlineSmall NOTIFY textChanged)
    Q_PROPERTY(QFont titleLarge MEMBER titleLarge NOTIFY textChanged)
    Q_PROPERTY(QFont titleMedium MEMBER titleMedium NOTIFY textChanged)
    Q_PROPERTY(QFont titleSmall MEMBER titleSmall NOTIFY textChanged)
    Q_PROPERTY(QFont bodyLarge MEMBER bodyLarge NOTIFY textChanged)
    Q_PROPERTY(QFont bodyMedium MEMBER bodyMedium NOTIFY textChanged)
    Q_PROPERTY(QFont bodySmall MEMBER bodySmall NOTIFY textChanged)
    Q_PROPERTY(QFont labelLarge MEMBER labelLarge NOTIFY textChanged)
    Q_PROPERTY(QFont labelMedium MEMBER labelMedium NOTIFY textChanged)
    Q_PROPERTY(QFont labelSmall MEMBER labelSmall NOTIFY textChanged)
    Q_PROPERTY(QFont monospace MEMBER monospace NOTIFY textChanged)
    Q_PROPERTY(QString iconFontFamily MEMBER m_iconFontFamily CONSTANT)
    Q_PROPERTY(veltora::TextMetrics metrics READ metrics NOTIFY textChanged)

    Q_PROPERTY(int radiusSmall MEMBER radiusSmall CONSTANT)
    Q_PROPERTY(int radiusMedium MEMBER radiusMedium CONSTANT)
    Q_PROPERTY(int radiusLarge MEMBER radiusLarge CONSTANT)
    Q_PROPERTY(int radiusGroup MEMBER radiusGroup CONSTANT)
    Q_PROPERTY(int radiusDialog MEMBER radiusDialog CONSTANT)

    Q_PROPERTY(int durationShort MEMBER durationShort CONSTANT)
    Q_PROPERTY(int durationMedium MEMBER durationMedium CONSTANT)
    Q_PROPERTY(int durationLong MEMBER durationLong CONSTANT)

public:
    static constexpr double disabledOpacity = 0.38;

    static constexpr int radiusSmall = 8;
    static constexpr int radiusMedium = 12;
    static constexpr int radiusLarge = 16;
    static constexpr int radiusGroup = 24;
    static constexpr int radiusDialog = 28;

    // In milliseconds. `durationMedium` is also the length of the colour transition, so changing
    // it changes both.
    static constexpr int durationShort = 100;
    static constexpr int durationMedium = 200;
    static constexpr int durationLong = 300;

    // Subscribes to the theme data and the locale, then fills in colours, fonts and metrics, so
    // the object is complete before QML reads it.
    explicit Theme(Container& container);
    // Called by the QML engine, which owns the result. The engine must be a `KitEngine`; for any
    // other the cast to a reference throws `std::bad_cast`.
    static Theme* create(QQmlEngine* engine, QJSEngine* /*scripts*/);

    // The brightness being moved to, not the one on screen: it turns true as soon as dark data
    // arrives, while `m_darkness` is still near 0.
    bool isDark() const { return m_data.brightness == Brightness::dark; }
    // The lowest container in the light theme and the middle one in the dark, blended while the
    // brightness changes.
    QColor card() const;
    QColor success() const;
    QColor warning() const;
    // The same tint in both themes, with an alpha of 150 out of 255 in the dark one and 96 in the
    // light.
    QColor scrim() const;
    QColor shadow() const;
    // Despite the name, moves 30% towards black in the light theme but 30% towards white in the
    // dark one. The secondary counterpart moves 20%.
    QColor darken3PrimaryContainer() const;
    QColor darken2SecondaryContainer() const;
    TextMetrics metrics() const { return m_metrics; }

    /// The colour a little, and clearly, translucent.
    Q_INVOKABLE QColor softColor(QColor color) const;
    // Sets the alpha to 153 of 255, or 60%, where `softColor` sets 204, or 80%. Either replaces
    // the alpha the colour came with rather than multiplying it.
    Q_INVOKABLE QColor fadedColor(QColor color) const;

signals:
    // Emitted for every step of a transition, so bindings to any colour are evaluated again many
    // times in those 200 ms.
    void colorsChanged();
    void textChanged();

private:
    // Compares the new data with the old and updates only what differs, so a change of text scale
    // alone starts no colour transition.
    void apply(const ThemeData& data);
    // Sets every colour and the darkness to a point between the saved start and the target in
    // `m_data`: 0 is the start, 1 the target.
    void showTransition(double progress);
    // Rebuilds all fonts for the current scale and locale, and makes `bodyMedium` the font of the
    // whole application.
    void updateText();
    /// Follows the transition between the two brightnesses.
    QColor byBrightness(const QColor& light, const QColor& dark) const { return mixed(light, dark, m_darkness); }

    // The latest data, and so the target of a running transition; the inherited colours lag behind
    // it.
    ThemeData m_data;
    // 0 is light and 1 is dark, with values between during a transition. Halfway from light to
    // dark it is 0.5, and `byBrightness` gives an even mix.
    double m_darkness = 0;
    // The colours and the darkness at the start of the transition. Each step blends from these
    // rather than from the previous step, so rounding errors do not add up.
    ColorScheme m_colorsBefore;
    double m_darknessBefore = 0;
    QVariantAnimation m_transition;
    TextMetrics m_metrics;
    // Loads the icon font when the theme is built. It is empty if the font could not be
    // registered.
    QString m_iconFontFamily = iconFontFamily();
    // The subscriptions come after the fields their callbacks use, so they are built after them
    // and destroyed before them.
    Subscription m_onData;
    Subscription m_onLocale;
};

} // namespace veltora
