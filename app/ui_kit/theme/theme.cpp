/*
 * Keeps the colours and fonts that QML reads in step with `themeDataProvider` and the message
 * locale. New data arrives in `apply`: a changed text scale takes effect at once, while changed
 * colours are blended in by an animation that calls `showTransition` for each value. Both paths
 * write the inherited fields first and emit their signal afterwards, so bindings read finished
 * values.
 */
#include "ui_kit/theme/theme.h"

#include "l10n/message_locale.h"
#include "ui_kit/kit_engine.h"

#include <QGuiApplication>

namespace veltora {

Theme::Theme(Container& container)
    : m_onData(container.listen(themeDataProvider, [this](const ThemeData& data) { apply(data); })),
      m_onLocale(onMessageLocaleChanged([this] { updateText(); })) {
    // The first data is shown without animation: progress 1 gives the target colours whatever
    // `m_colorsBefore` holds. It must be read before `updateText`, which takes the text scale from
    // it.
    m_data = container.read(themeDataProvider);
    showTransition(1);
    updateText();

    m_transition.setStartValue(0.0);
    m_transition.setEndValue(1.0);
    m_transition.setDuration(durationMedium);
    connect(&m_transition, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& progress) { showTransition(progress.toDouble()); });
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine* /*scripts*/) {
    return new Theme(dynamic_cast<KitEngine&>(*engine).container());
}

QColor Theme::card() const {
    return byBrightness(surfaceContainerLowest, surfaceContainer);
}

QColor Theme::success() const {
    return byBrightness(QColor(0x157F4B), QColor(0x5FD39A));
}

QColor Theme::warning() const {
    return byBrightness(QColor(0xA35F00), QColor(0xF5B95C));
}

QColor Theme::scrim() const {
    // The alpha follows `isDark`, so it switches in one step; `mixed` would return an opaque
    // colour.
    return {8, 12, 22, isDark() ? 150 : 96};
}

QColor Theme::shadow() const {
    return {0, 0, 0, isDark() ? 14 : 3};
}

QColor Theme::darken3PrimaryContainer() const {
    return mixed(primaryContainer, byBrightness(Qt::black, Qt::white), 0.3);
}

QColor Theme::darken2SecondaryContainer() const {
    return mixed(secondaryContainer, byBrightness(Qt::black, Qt::white), 0.2);
}

QColor Theme::softColor(QColor color) const {
    color.setAlpha(204);
    return color;
}

QColor Theme::fadedColor(QColor color) const {
    color.setAlpha(153);
    return color;
}

void Theme::apply(const ThemeData& data) {
    const ThemeData previous = std::exchange(m_data, data);
    if (data.textScale != previous.textScale) {
        updateText();
    }
    if (data.colors != previous.colors) {
        // Starts from the colours on screen, which may be halfway through an earlier transition,
        // so a second change causes no jump. The animation is stopped first because `start` does
        // nothing while it runs.
        m_colorsBefore = *this;
        m_darknessBefore = m_darkness;
        m_transition.stop();
        m_transition.start();
    }
}

void Theme::showTransition(double progress) {
    boost::mp11::mp_for_each<FieldsOf<ColorScheme>>([&](auto role) {
        this->*role.pointer = mixed(m_colorsBefore.*role.pointer, m_data.colors.*role.pointer, progress);
    });
    m_darkness = std::lerp(m_darknessBefore, isDark() ? 1.0 : 0.0, progress);
    emit colorsChanged();
}

void Theme::updateText() {
    static_cast<TextTheme&>(*this) = textThemeFor(m_data.textScale, localeText(messageLocale()));
    // A text that changes one trait of its style, such as its size, starts again from the application's font: Qt Quick
    // drops the rest of the style. With the theme's own font there, such a text keeps its typeface and fallbacks.
    QGuiApplication::setFont(bodyMedium);
    // Measured from the fonts assigned above, so it has to come after them.
    m_metrics = TextMetrics(*this, m_data.textScale);
    emit textChanged();
}

} // namespace veltora
