#include "dashboard/settings/application/application_settings_model.h"

#include "state/settings.h"

namespace veltora {
namespace {

struct Switch {
    const char* field;
    bool AppSettingProps::* member;
};

constexpr std::array switches{
    Switch{"minimizeOnExit", &AppSettingProps::minimizeOnExit},
    Switch{"autoLaunch", &AppSettingProps::autoLaunch},
    Switch{"silentLaunch", &AppSettingProps::silentLaunch},
    Switch{"autoRun", &AppSettingProps::autoRun},
    Switch{"isAnimateToPage", &AppSettingProps::isAnimateToPage},
    Switch{"closeConnections", &AppSettingProps::closeConnections},
    Switch{"onlyStatisticsProxy", &AppSettingProps::onlyStatisticsProxy},
    Switch{"autoCheckUpdate", &AppSettingProps::autoCheckUpdate},
    Switch{"developerMode", &AppSettingProps::developerMode},
};

} // namespace

QVariantMap ApplicationSettingsModel::values() const {
    const AppSettingProps& settings = container().read(appSettingProvider);
    QVariantMap values;
    for (const auto& [field, member] : switches) {
        values.insert(field, settings.*member);
    }
    return values;
}

void ApplicationSettingsModel::change(const QString& field, bool value) {
    const auto found = std::ranges::find_if(switches, [&](const Switch& row) { return field == row.field; });
    if (found != switches.end()) {
        container().update(appSettingProvider, [&](AppSettingProps& settings) { settings.*found->member = value; });
    }
}

void ApplicationSettingsModel::start() {
    watch(appSettingProvider);
}

} // namespace veltora
