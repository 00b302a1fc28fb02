/*
 * Takes pictures of the pages that follow the program at work: requests, connections, logs,
 * resources and the dashboard cards. WatchScreens puts its state straight into the container's
 * providers and goes through the six looks of shoot. ConnectionsScreen runs a program against a
 * scripted core, whose answer fills the page, and chooses size and theme mode itself. Both build
 * their entries with request.
 */
#include "base/files.h"
#include "core/geo_files.h"
#include "dashboard/cards/memory_info_model.h"
#include "l10n/messages.h"
#include "screenshots/screenshot_test.h"
#include "state/actions/core_action.h"
#include "state/logs.h"
#include "state/network_state.h"
#include "state/page_state.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "support/core/scripted_core.h"
#include "support/state/test_program.h"

namespace veltora::test {
namespace {

TrackerInfo request(const QString& id, const QString& host, const QStringList& chains, qint64 download,
                    const QDateTime& start) {
    return {.id = id,
            .upload = download / 12,
            .download = download,
            .start = start,
            .metadata = {.network = "tcp",
                         .sourceIP = "127.0.0.1",
                         .sourcePort = "52144",
                         .destinationIP = "93.184.215.14",
                         .destinationPort = "443",
                         .host = host,
                         .process = "Safari",
                         .destinationGeoIP = {"US"}},
            .chains = chains,
            .rule = "DomainSuffix",
            .rulePayload = "example.com"};
}

class WatchScreens : public ScreenshotTest {
protected:
    // Adds one request for each of the six hosts, the oldest first. The times are counted back
    // from the fixture's clock.
    void addRequests() {
        const QDateTime now = clock.now();
        BoundedList<TrackerInfo> requests(500);
        const QStringList hosts{"www.example.com",   "api.github.com",
                                "fonts.gstatic.com", "a-very-long-host-name-of-a-content-delivery-network.example.net",
                                "时间.example.cn",   "mail.example.org"};
        for (int index = 0; index < hosts.size(); ++index) {
            // Even entries go out directly and odd ones through two proxies. The download grows
            // fourfold each time, from 1536 bytes for the first to 1572864 for the sixth, so the
            // sizes differ widely. The starts lie 90 seconds apart: 540 seconds ago for the first
            // and 90 for the last.
            requests.add(request(QString::number(index), hosts[index],
                                 index % 2 ? QStringList{"Veltora", "Tokyo 02 IPLC"} : QStringList{"DIRECT"},
                                 1536 << (index * 2), now.addSecs(-90 * (hosts.size() - index))));
        }
        container.set(requestsProvider, requests);
    }

    void addLogs() {
        BoundedList<Log> logs(500);
        const std::pair<LogLevel, QString> lines[] = {
            {LogLevel::info,
             "[TCP] 127.0.0.1:52144 --> www.example.com:443 match DomainSuffix(example.com) using DIRECT"},
            {LogLevel::warning, "[DNS] resolve api.github.com timed out, retrying with the fallback"},
            {LogLevel::error, "[TCP] dial Tokyo 02 IPLC (match Match/) 127.0.0.1:52150 --> 203.0.113.9:443 error: "
                              "connect failed: connection refused"},
            {LogLevel::debug, "[Sniffer] sniffed host fonts.gstatic.com"},
            {LogLevel::info, "[APP] Export logs ===> veltora_2025-03-01.log"}};
        for (const auto& [level, payload] : lines) {
            // The time is a fixed text and the same for all lines, so the pictures do not change
            // with the day they are taken.
            logs.add({.logLevel = level, .payload = payload, .dateTime = "2025-03-01 14:05:09"});
        }
        container.set(logsProvider, logs);
    }
};

TEST_F(WatchScreens, Requests) {
    // Has to come before addRequests, as the requests stay in the container for the rest of the
    // test.
    shoot("requests-empty", "WatchPages { page: \"requests\" }");
    addRequests();
    shoot("requests", "WatchPages { page: \"requests\" }");
    shoot("request-details", "WatchPages { page: \"requests\" }",
          [&] { user->click(user->nameStartingWith("tcp://mail.example.org/93.184.215.14:443")); });
}

TEST_F(WatchScreens, Connections) {
    // This fixture has no connections to show; the filled page is pictured by ConnectionsScreen
    // below.
    shoot("connections-empty", "WatchPages { page: \"connections\" }");
}

TEST_F(WatchScreens, Logs) {
    addLogs();
    shoot("logs", "WatchPages { page: \"logs\" }");
}

TEST_F(WatchScreens, Resources) {
    // Gives the GEOIP resource a file of 5 MiB (5 << 20 is 5242880 bytes). The content is only
    // filler, there to give the file a size.
    writeFileCreating(home.paths.home + '/' + geoFileName(GeoResource::GEOIP), QByteArray(5 << 20, 'x'));
    container.update(patchClashConfigProvider, [](PatchClashConfig& settings) {
        settings.geoXUrl.insert(GeoResource::GEOIP, "https://mirror.example/geo/GEOIP.dat");
        settings.geoXUrl.insert(GeoResource::GEOSITE, "https://mirror.example/geo/a/rather/long/path/GEOSITE.dat");
    });
    // The flag lasts only while someone watches it, as the page does.
    shoot("resources", "WatchPages { page: \"resources\" }",
          [&] { container.set(isUpdatingProvider("geo_resource_GEOSITE"), true); });
}

TEST_F(WatchScreens, DashboardCards) {
    // Seven samples go into a list made for 30, so the traffic card is drawn with a history that
    // is only partly filled.
    container.set(
        trafficsProvider,
        BoundedList<Traffic>(
            30, {{0, 0}, {1200, 52000}, {800, 31000}, {3000, 160000}, {400, 9000}, {2200, 88000}, {1500, 61000}}));
    // These are 48 MiB up and 1.5 GiB down, so the two totals differ in scale.
    container.set(totalTrafficProvider, Traffic{.up = 48 << 20, .down = 1536LL << 20});
    container.set(localIpProvider, "192.168.1.23");
    container.set(networkDetectionProvider, {.isLoading = false, .ipInfo = IpInfo{"203.0.113.9", "jp"}});
    // 157286400 bytes are 150 MiB.
    container.set(memoryUsageProvider, 157286400);
    shoot("dashboard-cards", "DashboardCardsPage {}");
    // The point is taken from the top left corner of the "system proxy" item, 40 to the left and
    // 10 down, so the click lands beside the item and not on it. mapToScene turns it into the
    // window's coordinates.
    shoot("dashboard-card-sheet", "WatchPages { page: \"switchCard\" }",
          [&] { user->clickAt(user->get(messages::systemProxy()).mapToScene({-40, 10}).toPoint()); });
}

/// The connections page needs a core to ask: this one says what the scene shows.
class ConnectionsScreen : public testing::Test, protected TestProgram {
protected:
    void SetUp() override {
        // The path has to be set before create, so that the program comes up with the scripted
        // core and connectCore reaches it.
        installation.corePath = core.path();
        create();
        await(read(coreActionProvider).connectCore());
        json::array connections;
        const QDateTime start = clock.now().addSecs(-200);
        for (const auto& [host, chains] : {std::pair("www.example.com", QStringList{"DIRECT"}),
                                           std::pair("api.github.com", QStringList{"Veltora", "Tokyo 02 IPLC"}),
                                           std::pair("updates.example.org", QStringList{"Veltora", "Osaka 01"})}) {
            // The size of the array before the push serves as the id, which gives "0", "1" and
            // "2".
            connections.push_back(toJson(request(QString::number(connections.size()), host, chains, 98304, start)));
        }
        // The answer is set before shoot makes the first page, so it is ready when the page asks
        // for its connections.
        core.answer(ActionMethod::getConnections, toJson(jsonText(json::object{{"connections", connections}})));
        engine = std::make_unique<KitEngine>(container(), windowInterface);
    }

    // Takes a single picture, in the size and mode given, and not the series of looks that the
    // other fixture goes through. The theme is set first, so the new window is drawn in it from
    // the start.
    void shoot(const QString& name, QSize size, ThemeMode mode, const std::function<void()>& prepare = [] {}) {
        container().update(themeSettingProvider, [mode](ThemeProps& theme) { theme.themeMode = mode; });
        // The screen refers to the old window and has to be gone before the next line destroys it.
        screen.reset();
        window = makeKitWindow(*engine, "import Veltora.Dashboard", "ConnectionsPage {}", size, home.root.path());
        screen = std::make_unique<TestWindow>(*window);
        screen->activate();
        // The row comes from the core's answer, so seeing it means that the answer has reached the
        // page. prepare can then click on it.
        ASSERT_TRUE(waitUntil([&] {
            return screen->settle(), screen->shows(screen->nameStartingWith("tcp://api.github.com/93.184.215.14:443"));
        }));
        prepare();
        saveScreenshot(window->grabWindow(), name);
    }

    // The members are destroyed in reverse, so the screen, the window and the engine are gone
    // before the window interface and the core. The clock belongs to the base class, which is
    // built before them.
    ScriptedCore core;
    WindowUserInterface windowInterface{clock};
    std::unique_ptr<KitEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<TestWindow> screen;
};

TEST_F(ConnectionsScreen, Connections) {
    // Three pictures for each mode, and one more after the loop: the details in the wide window
    // are taken in the light mode only, seven in all.
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        shoot("connections-wide-" + nameOf(mode), {900, 640}, mode);
        shoot("connections-narrow-" + nameOf(mode), {380, 640}, mode);
        shoot("connection-details-narrow-" + nameOf(mode), {380, 640}, mode,
              [&] { screen->click(screen->nameStartingWith("tcp://api.github.com/93.184.215.14:443")); });
    }
    shoot("connection-details-wide-light", {900, 640}, ThemeMode::light,
          [&] { screen->click(screen->nameStartingWith("tcp://api.github.com/93.184.215.14:443")); });
}

} // namespace
} // namespace veltora::test
