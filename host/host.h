// The host program: it serves the method channels, and runs the application library until that ends it.
#pragma once

#include "host/app_delegate.h"
#include "host/main_window.h"
#include "platform/library_entry.h"
#include "tray_manager/tray_manager_plugin.h"
#include "wifi_ssid/wifi_ssid_plugin.h"
#include "window_ext/window_ext_plugin.h"

namespace veltora {

/// The system's side of everything that the host serves.
struct HostDevices {
    std::shared_ptr<Desktop> desktop;
    std::shared_ptr<LoginItem> loginItem;
    StatusItemFactory makeStatusItem;
    std::shared_ptr<WifiDevice> wifi;

    static HostDevices native();
};

/// Making one changes nothing on the system, so a second copy of the program comes and goes unnoticed.
class Host {
public:
    explicit Host(const HostDevices& devices);

    HostContext contextFor(const QStringList& arguments);
    const AppDelegate& delegate() const { return m_delegate; }

private:
    // In the order of their registration.
    ChannelHub m_channels;
    MainWindow m_mainWindow;
    TrayManagerPlugin m_trayManager;
    WifiSsidPlugin m_wifiSsid;
    WindowExtPlugin m_windowExt;
    AppDelegate m_delegate;
};

/// The whole run, from making the application object to the exit status.
int runHost(int& argc, char** argv, const LibraryEntry& startLibrary);

} // namespace veltora
