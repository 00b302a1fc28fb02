#include "dashboard/settings/theme/seeded_scheme.h"

#include "ui_kit/theme/theme_data.h"

namespace veltora {

void SeededScheme::setSeed(const QColor& seed) {
    if (m_seed != seed) {
        m_seed = seed;
        follow();
    }
}

void SeededScheme::setFollowsSystem(bool followsSystem) {
    if (m_followsSystem != followsSystem) {
        m_followsSystem = followsSystem;
        follow();
    }
}

void SeededScheme::start() {
    m_isStarted = true;
    listen(themeDataProvider, &ThemeData::brightness, [this] { follow(); });
    follow();
}

void SeededScheme::follow() {
    if (!m_isStarted) {
        return;
    }
    const Brightness brightness = container().read(themeDataProvider).brightness;
    const std::optional<Argb> seed = m_followsSystem ? std::nullopt : std::optional(Argb(m_seed.rgba()));
    const auto& provider = genColorSchemeProvider(brightness, seed, true);
    m_onScheme = container().listen(provider, [this](const ColorScheme& scheme) {
        m_scheme = scheme;
        emit changed();
    });
    m_scheme = container().read(provider);
    emit changed();
}

} // namespace veltora
