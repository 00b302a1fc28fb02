// A home for the real program as it is shipped, signed in to the stand-in panel beside a profile of its own, and
// what tells from outside how far the program has come in it.
#pragma once

#include "base/clock.h"
#include "base/files.h"
#include "base/json.h"
#include "platform/keychain_secure_store.h"
#include "sandbox_net/certificate.h"
#include "storage/db/app_database.h"
#include "support/core/network.h"
#include "support/panel/test_panel.h"
#include "support/platform/watched_process.h"
#include "support/secure_store/private_keyring.h"
#include "support/testing.h"
#include "support/tools/sandbox_tools.h"

#include <QDir>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <csignal>

namespace veltora::test {

constexpr const char* subscribePath = "/api/v1/client/subscribe";
constexpr Id localProfileId = 1;

/// The rows of a query as texts; empty when the database cannot answer now, as while the program writes.
inline QList<QStringList> select(const QString& databasePath, const char* sql) {
    sqlite3* handle = nullptr;
    QList<QStringList> rows;
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                QStringList& row = rows.emplaceBack();
                for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                    row << (text == nullptr ? QString("(null)") : QString::fromUtf8(text));
                }
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return rows;
}

/// The cores that run for a home, found by the environment that they inherit from the program.
inline QList<int> coresOf(const QString& home) {
    QList<int> cores;
    const QByteArray mark = "XDG_DATA_HOME=" + QFile::encodeName(home);
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        QFile stat("/proc/" + process + "/stat");
        QFile environment("/proc/" + process + "/environ");
        if (!stat.open(QFile::ReadOnly) || !environment.open(QFile::ReadOnly)) {
            continue;
        }
        const QByteArrayList status = stat.readAll().split(' ');
        if (status.value(1) == "(veltoraCore)" && status.value(2) != "Z" &&
            environment.readAll().split('\0').contains(mark)) {
            cores << process.toInt();
        }
    }
    return cores;
}

inline qsizetype timesLogged(WatchedProcess& program, const QString& text) {
    return program.lines().filter(text).size();
}

inline QString logOf(WatchedProcess& program) {
    return program.lines().mid(std::max<qsizetype>(0, program.lines().size() - 30)).join('\n');
}

class ProgramHome : public testing::Test {
protected:
    ProgramHome() : keyring(PrivateKeyring::ofThisProcess()) {
        keyring.startService();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", keyring.busAddress());
        environment.insert("SSL_CERT_FILE", sandbox::certificatePath());
        environment.insert("XDG_DATA_HOME", root.path());
        environment.insert("XDG_CONFIG_HOME", root.path());
        environment.insert("XDG_CACHE_HOME", root.filePath("cache"));
        environment.insert("XDG_RUNTIME_DIR", root.path());
        // Nothing of the program's is to land in the system's temporary directory.
        environment.insert("TMPDIR", root.filePath("tmp"));
        makePrivateDirectory(root.filePath("tmp"));
        environment.insert("LC_ALL", "C.UTF-8");
        environment.insert("LANGUAGE", "en");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        for (const char* variable : {"http_proxy", "https_proxy", "all_proxy", "no_proxy"}) {
            environment.remove(variable);
            environment.remove(QString(variable).toUpper());
        }
    }

    ~ProgramHome() override {
        for (const int core : coresOf(root.path())) {
            ::kill(core, SIGKILL);
        }
    }

    /// Signed in to the demo account, with autoRun, and a profile made from a file beside the subscription's.
    void prepareHome() {
        await(secureStore.write("xboard_auth_data_xboard_127.0.0.1", panel.openSession()));
        const json::object settings{
            {"autoRun", true}, {"silentLaunch", true}, {"testUrl", panel.latencyTestUrl().toStdString()}};
        const json::object config{{"appSettingProps", settings},
                                  {"patchClashConfig", {{"mixed-port", sandbox::freePort()}}}};
        writeFileCreating(paths.preferencesPath(), jsonBytes(json::object{{"version", 2},
                                                                          {"config", jsonText(config).toStdString()},
                                                                          {"xboard_remote_config_v1",
                                                                           jsonText(panel.siteConfig).toStdString()}}));
        AppDatabase database(paths, clock);
        await(database.profilesDao.saveProfile({.id = localProfileId, .label = "Local"}));
        await(database.close());
        writeFileCreating(paths.profileFilePath(localProfileId), localProfile);
    }

    WatchedProcess run() { return {VELTORA_BIN_DIR "/Veltora", {}, environment}; }

    /// The subscription's profile, once the program has made it and applied it.
    std::optional<Id> subscriptionProfile() const {
        const auto rows = select(paths.databasePath(), "SELECT id FROM profiles WHERE url != ''");
        return rows.size() == 1 ? std::optional(rows[0][0].toLongLong()) : std::nullopt;
    }

    [[nodiscard]] bool noCoreIsLeft() const {
        return waitUntil([this] { return coresOf(root.path()).isEmpty(); });
    }

    QTemporaryDir root;
    const AppPaths paths{.home = root.filePath("veltora"), .temporary = root.filePath("cache/veltora/temporary")};
    SystemClock clock;
    SandboxTools tools;
    PrivateKeyring& keyring;
    KeychainSecureStore secureStore{clock};
    TestPanel panel{clock};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QByteArray localProfile = "proxy-groups:\n  - {name: Local, type: select, proxies: [DIRECT]}\n"
                                    "rules:\n  - MATCH,Local\n";
};

} // namespace veltora::test
