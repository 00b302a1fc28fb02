#include "host/host.h"

#include "base/app_paths.h"
#include "base/build_config.h"
#include "base/http/tls_key_log.h"
#include "host/application.h"
#include "platform/desktop.h"

namespace veltora {

HostDevices HostDevices::native() {
    return {.desktop = makeDesktop(),
            .loginItem = makeLoginItem(),
            .makeStatusItem = veltora::makeStatusItem,
            .wifi = makeWifiDevice()};
}

Host::Host(const HostDevices& devices)
    : m_mainWindow(m_channels, devices.loginItem), m_trayManager(m_channels, devices.makeStatusItem),
      m_wifiSsid(m_channels, devices.wifi), m_windowExt(m_channels),
      m_delegate(m_mainWindow, m_windowExt, devices.desktop) {}

HostContext Host::contextFor(const QStringList& arguments) {
    return {.channels = m_channels, .arguments = arguments, .adoptWindow = [this](QWindow& window) {
                m_mainWindow.adopt(window);
            }};
}

int runHost(int& argc, char** argv, const LibraryEntry& startLibrary) {
    // Before anything starts: the core that the program starts at launch would carry it for the whole run.
    dropTlsKeyLogRequest();
    QCoreApplication::setApplicationName("Veltora");
    QCoreApplication::setApplicationVersion(build::version);
    // The service center's web view draws through a context that it shares with the window's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    dropRelativeXdgFolders();
    const auto application = makeApplication(argc, argv);
    Host host(HostDevices::native());
    const Subscription reopening = watchReopening([&host] { host.delegate().applicationShouldHandleReopen(); });

    // Inside the loop, because `exit` does nothing before it runs.
    std::unique_ptr<QObject> library;
    postToUiThread([&] { library = startLibrary(host.contextFor(QCoreApplication::arguments().mid(1))); });
    return QCoreApplication::exec();
}

} // namespace veltora
