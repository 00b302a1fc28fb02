// The real program from outside, beside an empty Qt Quick window: how soon it draws, what it holds signed in and
// connected, whether it draws while hidden, and whether what it holds grows as it is used.
#include "base/clock.h"
#include "base/files.h"
#include "figure.h"
#include "platform/keychain_secure_store.h"
#include "program_run.h"
#include "sandbox_net/certificate.h"
#include "support/core/network.h"
#include "support/panel/test_panel.h"
#include "support/secure_store/private_keyring.h"
#include "support/waiting.h"

#include <QTcpSocket>
#include <QTemporaryDir>

#include <cmath>

namespace veltora::bench {
namespace {

/// VELTORA_BENCH_PROGRAM names another program to measure in its place: an earlier build to compare with, or one that
/// runs it under a tool.
const QString programPath = qEnvironmentVariable("VELTORA_BENCH_PROGRAM", VELTORA_BIN_DIR "/Veltora");
const QString floorPath = VELTORA_FLOOR_WINDOW;
/// The same host and library, with a driver that works the window (see soak_program.cpp). VELTORA_BENCH_SOAK_PROGRAM
/// names another in its place, such as one that runs it under a tool.
const QString soakPath = qEnvironmentVariable("VELTORA_BENCH_SOAK_PROGRAM", VELTORA_SOAK_PROGRAM);

/// The panel and the keyring that every run of the program shares, in this process.
class Surroundings {
public:
    static Surroundings& get() {
        static Surroundings surroundings;
        return surroundings;
    }

    /// As if the demo account had signed in during an earlier run.
    void signIn() { test::await(m_secureStore.write(authKey, panel.openSession())); }
    void signOut() { test::await(m_secureStore.remove(authKey)); }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment;
        environment.insert("DBUS_SESSION_BUS_ADDRESS", m_keyring.busAddress());
        environment.insert("SSL_CERT_FILE", sandbox::certificatePath());
        return environment;
    }

    SystemClock clock;
    test::TestPanel panel{clock};

private:
    static constexpr const char* authKey = "xboard_auth_data_xboard_127.0.0.1";

    Surroundings() : m_keyring(test::PrivateKeyring::ofThisProcess()) { m_keyring.startService(); }

    test::PrivateKeyring& m_keyring;
    KeychainSecureStore m_secureStore{clock};
};

/// A home in which the program finds the panel's site configuration from an earlier run.
class Home {
public:
    explicit Home(json::object appSettings) {
        Surroundings& surroundings = Surroundings::get();
        // Nothing but loopback.
        appSettings["testUrl"] = toJson(surroundings.panel.latencyTestUrl());
        const json::object config{{"appSettingProps", appSettings}, {"patchClashConfig", {{"mixed-port", m_port}}}};
        const json::object preferences{{"version", 2},
                                       {"config", toJson(jsonText(config))},
                                       {"xboard_remote_config_v1", toJson(jsonText(surroundings.panel.siteConfig))}};
        writeFileCreating(m_root.filePath("veltora/preferences.json"), jsonBytes(preferences));
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = Surroundings::get().environment();
        environment.insert("XDG_DATA_HOME", m_root.path());
        environment.insert("XDG_CONFIG_HOME", m_root.path());
        environment.insert("XDG_CACHE_HOME", m_root.filePath("cache"));
        environment.insert("XDG_RUNTIME_DIR", m_root.path());
        environment.insert("VELTORA_SANDBOX_TOOLS_STATE", m_root.filePath("tools.json"));
        return environment;
    }

    int port() const { return m_port; }

    /// Whether the core takes traffic.
    bool isConnected() const {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(m_port));
        return socket.waitForConnected(200);
    }

private:
    QTemporaryDir m_root;
    int m_port = sandbox::freePort();
};

const Figure firstFrame("first_frame_vs_floor", atMost(3), [] {
    Surroundings::get().signOut();
    const Home home({});
    const QProcessEnvironment environment = home.environment();
    // Whole processes take turns, and the best of each counts, so that a busy machine changes little.
    constexpr int roundCount = 5;
    double best = INFINITY;
    double bestFloor = INFINITY;
    for (int round = 0; round < roundCount; ++round) {
        best = std::min(best, ProgramRun(programPath, environment).firstFrameMs());
        bestFloor = std::min(bestFloor, ProgramRun(floorPath, environment).firstFrameMs());
    }
    return best / bestFloor;
});

const Figure homeMemory("home_rss_vs_floor", atMost(2), [] {
    Surroundings::get().signIn();
    const Home home({{"autoRun", true}});
    double resident = 0;
    {
        ProgramRun program(programPath, home.environment());
        program.waitFor("the connection", [&] { return home.isConnected(); });
        resident = program.settledResidentMiB();
    }
    ProgramRun floor(floorPath, home.environment());
    floor.firstFrameMs();
    return resident / floor.settledResidentMiB();
});

const Figure hiddenFrames("hidden_frames", atMost(0), [] {
    Surroundings::get().signIn();
    const Home home({{"autoRun", true}, {"silentLaunch", true}});
    ProgramRun program(programPath, home.environment());
    program.waitFor("the connection", [&] { return home.isConnected(); });
    const double connectedAt = program.elapsedMs();
    // The traffic samples tick each second meanwhile.
    program.waitFor("five seconds", [&] { return program.elapsedMs() > connectedAt + 5'000; });
    return static_cast<double>(program.framesSince(connectedAt));
});

const Figure soakGrowth("soak_rss_growth", atMost(1.1), [] {
    Surroundings::get().signIn();
    // Which offers every page.
    const Home home({{"developerMode", true}});
    QProcessEnvironment environment = home.environment();
    environment.insert("VELTORA_SOAK_PORT", QString::number(home.port()));
    ProgramRun program(soakPath, environment);
    int done = 0;
    const auto residentAfter = [&](int rounds) {
        program.send(QByteArray::number(rounds - done) + '\n');
        for (; done < rounds; ++done) {
            const QByteArray line = "round " + QByteArray::number(done + 1) + '\n';
            // A round takes longer than one wait may; each step of it is logged.
            while (!program.hasLogged(line)) {
                const qsizetype logged = program.loggedSize();
                program.waitFor(line.constData(), [&] { return program.loggedSize() > logged; });
            }
        }
        return program.settledResidentMiB();
    };
    const double early = residentAfter(20);
    return residentAfter(200) / early;
});

} // namespace
} // namespace veltora::bench
