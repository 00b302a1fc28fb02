#include "panel/settings/settings_screens.h"

#include "ui_kit/navigation/navigation.h"

namespace veltora {

Task<> openAccountSettings(const QObject* context) {
    co_await pushPage(context, {"Panel/settings/AccountSettingsPage.qml"});
}

} // namespace veltora
