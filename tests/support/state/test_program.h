// The whole program without a window: the real database, preferences and stand-in core over a temporary directory, on
// a clock that the test moves.
#pragma once

#include "platform/wifi_ssid.h"
#include "state/app_controller.h"
#include "storage/db/app_database.h"
#include "storage/preferences_store.h"
#include "support/core/network.h"
#include "support/platform/fake_channel_end.h"
#include "support/platform/fake_platform.h"
#include "support/secure_store/memory_secure_store.h"
#include "support/state/recording_user_interface.h"
#include "support/testing.h"
#include "support/tools/sandbox_tools.h"

namespace veltora::test {

class TestProgram {
public:
    TestProgram();

    /// Makes the controller from `config` and `installation` as the test has left them, and starts the core.
    void start();
    /// The same without a core.
    void create();

    Container& container() { return controller->container(); }
    template <class P>
    decltype(auto) read(const P& provider) {
        return container().read(provider);
    }

    /// Adds a profile as a file, which becomes the current one when there is none, and waits until it is applied.
    Profile addProfile(const QString& yaml);
    /// Waits until every apply that has been asked for is over.
    void waitForApplies();

    /// What the origin answers through the program's mixed port: the address of the last hop, or "(failed)".
    QString exitAddress() const { return fetchThrough(config.patchClashConfig.mixedPort, origin.url()); }

    TemporaryHome home;
    ManualClock clock;
    SandboxTools tools;
    OriginServer origin;
    RecordingUserInterface user;
    MemorySecureStore secureStore;
    PreferencesStore preferences{home.paths, secureStore};
    AppDatabase database{home.paths, clock};
    ChannelHub channels;
    FakeChannelEnd wifiHost{channels.hostEnd(WifiSsid::channelName)};
    WifiSsid wifiSsid{channels};
    FakeFileDialogs fileDialogs;
    Installation installation;
    Config config;
    std::unique_ptr<AppController> controller;
};

} // namespace veltora::test
