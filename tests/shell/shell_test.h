// The real application inside the real host, over fake devices and a clock that the test moves.
#pragma once

#include "host/host.h"
#include "shell/startup/application.h"
#include "support/kit/test_window.h"
#include "support/platform/fake_host_devices.h"
#include "support/platform/fake_platform.h"
#include "support/state/test_program.h"
#include "support/testing.h"

namespace veltora::test {

/// Of `TestProgram` it takes the surroundings; the controller is the application's.
class ShellTest : public testing::Test, protected TestProgram {
protected:
    ShellTest();
    ~ShellTest() override;

    /// Stores a current profile with the groups "Main" (DIRECT, REJECT) and "Video" (Main, DIRECT).
    void storeProfile();

    /// Starts on whatever is stored.
    void launch();
    /// Stores `config`, starts, and waits until the program is initialised.
    void start();

    Container& container() const { return application->controller()->container(); }
    decltype(auto) read(const auto& provider) const { return container().read(provider); }

    /// The one that the host was given last.
    QQuickWindow& window() const { return dynamic_cast<QQuickWindow&>(*m_window); }
    [[nodiscard]] bool windowBecomesActive() const;

    void requestQuit() const;
    [[nodiscard]] bool processEnds() const;
    Config storedConfig();

    FakeHostDevices devices;
    FakePlatform platform;
    Host host{devices.devices()};
    HostContext context = host.contextFor({});
    /// None by default: the account tab then says that no panel is configured.
    PanelSiteConfig siteConfig;
    int endCount = 0;
    std::unique_ptr<Application> application;

private:
    QPointer<QWindow> m_window;
};

} // namespace veltora::test
