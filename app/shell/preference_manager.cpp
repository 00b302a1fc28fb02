/*
 * Carries language, appearance and auto-launch between the settings, the system and the program.
 * The constructor applies language and appearance at once and then follows their changes, while
 * auto-launch is merely listened for and synced after a quiet time.
 */
#include "shell/preference_manager.h"

#include "base/debouncer.h"
#include "l10n/message_locale.h"
#include "state/appearance.h"
#include "state/services.h"
#include "state/settings.h"

#include <QLocale>

namespace veltora {

PreferenceManager::PreferenceManager(Container& container, ChannelHub& channels, SystemAppearance& appearance)
    : m_container(container), m_autoLaunch(channels),
      m_onLanguage(container.listen(appSettingProvider, &AppSettingProps::locale, [this] { applyLanguage(); })),
      m_onAppearance(appearance.onChanged(std::bind_front(&PreferenceManager::applyAppearance, this))),
      m_onAutoLaunch(container.listen(appSettingProvider, &AppSettingProps::autoLaunch, [this] {
          // A new timer takes the place of the pending one, so quick toggling ends in one sync.
          m_autoLaunchTimer =
              m_container.read(clockProvider).after(defaultQuietTime, [this] { spawn(syncAutoLaunch()); });
      })) {
    applyLanguage();
    applyAppearance(appearance.current());
}

Task<> PreferenceManager::syncAutoLaunch() {
    // Reads the setting when the timer fires: on and then off within the quiet time syncs off.
    return m_autoLaunch.syncAutoLaunch(m_container.read(appSettingProvider).autoLaunch);
}

void PreferenceManager::applyLanguage() {
    loadMessages(resolveLocale(m_container.read(appSettingProvider).locale, QLocale::system().uiLanguages()));
}

void PreferenceManager::applyAppearance(const Appearance& appearance) {
    // Groups the three values, which belong to one appearance, into a single change.
    m_container.batch([&] {
        m_container.set(systemBrightnessProvider, appearance.isDark ? Brightness::dark : Brightness::light);
        m_container.set(systemAccentColorProvider, appearance.accentColor.value_or(defaultPrimaryColor));
        m_container.set(systemTextScaleProvider, appearance.textScale);
    });
}

} // namespace veltora
