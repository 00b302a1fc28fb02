// The system's side of the Wi-Fi network's name, and of the location permission that guards it.
#pragma once

#include "base/subscription.h"
#include "base/task.h"

namespace veltora {

/// Numbered as in CoreLocation, which may come up with further values.
enum class LocationStatus : int { notDetermined, restricted, denied, authorizedAlways, authorizedWhenInUse };

class WifiDevice {
public:
    virtual ~WifiDevice() = default;

    /// Empty without an interface or a network.
    virtual Task<QString> networkName() = 0;

    virtual LocationStatus locationStatus() const = 0;

    /// Shows the system's prompt.
    virtual void requestWhenInUseAuthorization() = 0;

    Listeners<> authorizationChanged;
};

std::unique_ptr<WifiDevice> makeWifiDevice();

} // namespace veltora
