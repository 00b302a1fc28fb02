#include "platform/auto_launch.h"

namespace veltora {

Task<bool> AutoLaunchHandler::isAutoLaunchEnabled() const {
    const QVariant enabled = co_await m_channel.invoke("launchAtStartupIsEnabled");
    if (enabled.isNull()) {
        throw Error("The state of the login item is unknown");
    }
    co_return enabled.toBool();
}

Task<> AutoLaunchHandler::syncAutoLaunch(bool wanted) const {
    if (co_await isAutoLaunchEnabled() != wanted) {
        co_await m_channel.invoke("launchAtStartupSetEnabled", QVariantMap{{"setEnabledValue", wanted}});
    }
}

} // namespace veltora
