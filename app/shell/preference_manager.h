// Carries choices across the edge of the program: the system's look comes in, the language and the login item go out.
#pragma once

#include "base/provider/container.h"
#include "platform/auto_launch.h"
#include "platform/system_appearance.h"

namespace veltora {

class PreferenceManager : public QObject {
public:
    /// Applies the language and the look at once, so that the first frame has them.
    PreferenceManager(Container& container, ChannelHub& channels, SystemAppearance& appearance);

    Task<> syncAutoLaunch();

private:
    void applyLanguage();
    void applyAppearance(const Appearance& appearance);

    Container& m_container;
    AutoLaunchHandler m_autoLaunch;
    Subscription m_onLanguage;
    Subscription m_onAppearance;
    Subscription m_onAutoLaunch;
    Subscription m_autoLaunchTimer;
};

} // namespace veltora
