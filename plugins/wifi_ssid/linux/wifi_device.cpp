/*
 * Finds the network's name by asking the kernel about the running interfaces in turn and taking
 * the first name that is not empty. The location status is a constant, as there is nothing to ask
 * the user.
 */
#include "wifi_ssid/wifi_device.h"

#include "base/async.h"
#include "platform/file_descriptor.h"

#include <QNetworkInterface>
#include <linux/wireless.h>
#include <sys/ioctl.h>

#include <array>

namespace veltora {

namespace {

/// Asks the kernel, so it works whichever service manages the network.
QString readNetworkName() {
    const FileDescriptor kernel(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        // One byte longer than the longest name and zeroed, so the text is always terminated.
        std::array<char, IW_ESSID_MAX_SIZE + 1> name{};
        // Fresh for each interface, since the call writes its answer into the request.
        iwreq request{};
        qstrncpy(request.ifr_name, interface.name().toLocal8Bit().constData(), sizeof request.ifr_name);
        request.u.essid.pointer = name.data();
        request.u.essid.length = IW_ESSID_MAX_SIZE;
        if (interface.flags().testFlag(QNetworkInterface::IsRunning) &&
            ::ioctl(kernel.get(), SIOCGIWESSID, &request) == 0 && name.front() != 0) {
            return QString::fromUtf8(name.data());
        }
    }
    return {};
}

/// Linux asks for no permission.
class LinuxWifiDevice final : public WifiDevice {
public:
    Task<QString> networkName() override { return inBackground(readNetworkName); }
    LocationStatus locationStatus() const override { return LocationStatus::authorizedAlways; }
    // No prompt will bring a decision, so listeners are told at once.
    void requestWhenInUseAuthorization() override { authorizationChanged.notify(); }
};

} // namespace

std::unique_ptr<WifiDevice> makeWifiDevice() {
    return std::make_unique<LinuxWifiDevice>();
}

} // namespace veltora
