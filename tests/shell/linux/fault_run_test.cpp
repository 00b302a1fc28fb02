// The program as it is shipped, killed at chosen moments of what it does at start: the save of settings from an older
// version, the apply of the current profile, and the import of the account's subscription with the writes of its file
// and row. Whatever the moment, the next start has to succeed and find the database whole, the settings readable,
// every profile as it was or as it became, and no core left over. A subscription server that never ends its answer
// may not make the program hold much more than it did before it asked.
#include "base/clock.h"
#include "base/files.h"
#include "base/json.h"
#include "platform/keychain_secure_store.h"
#include "sandbox_net/certificate.h"
#include "storage/db/app_database.h"
#include "support/account/web_engine.h"
#include "support/core/network.h"
#include "support/http/compressed.h"
#include "support/panel/test_panel.h"
#include "support/platform/process_status.h"
#include "support/platform/watched_process.h"
#include "support/secure_store/private_keyring.h"
#include "support/testing.h"
#include "support/tools/sandbox_tools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <csignal>
#include <iostream>
#include <ranges>

namespace veltora::test {
namespace {

constexpr int killCount = 100;
constexpr quint32 standardSeed = 8113;
constexpr const char* seedVariable = "VELTORA_FAULT_RUN_SEED";
constexpr const char* subscribePath = "/api/v1/client/subscribe";
constexpr Id localProfileId = 1;

quint32 seedOfRun() {
    bool isNumber = false;
    const quint32 chosen = qEnvironmentVariable(seedVariable).toUInt(&isNumber);
    return isNumber ? chosen : standardSeed;
}

/// The rows of a query as texts; empty when the database cannot answer now, as while the program writes.
QList<QStringList> select(const QString& databasePath, const char* sql) {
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

/// The layout of the settings; 0 when the file is no JSON object.
qint64 versionOf(const QByteArray& preferences) {
    const auto object = parseJsonObject(preferences);
    const json::value* version = object ? object->if_contains("version") : nullptr;
    return version != nullptr && version->is_int64() ? version->as_int64() : 0;
}

/// The settings as the program finds them at start: from an older version, so that it saves them at once.
QByteArray withVersionOne(const QByteArray& preferences) {
    json::object object = parseJsonObject(preferences).value();
    object["version"] = 1;
    return jsonBytes(object);
}

/// A profile as it lies in the home: its row, with the id first, and its file.
struct StoredProfile {
    QStringList row;
    QByteArray file;
};

/// The cores that run for a home, found by the environment that they inherit from the program.
QList<int> coresOf(const QString& home) {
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

/// The socket that the program opened for a core: the core's one argument.
QString socketOf(int core) {
    QFile commandLine(QString("/proc/%1/cmdline").arg(core));
    return commandLine.open(QFile::ReadOnly) ? QFile::decodeName(commandLine.readAll().split('\0').value(1))
                                             : QString();
}

/// What the program does at start, in the order in which it begins, each seen from outside.
enum class Step { launched, settingsSaved, coreReady, resuming, applying, downloading, profileWritten, applyingImport };
constexpr std::array steps{Step::launched, Step::settingsSaved, Step::coreReady,      Step::resuming,
                           Step::applying, Step::downloading,   Step::profileWritten, Step::applyingImport};

const char* nameOf(Step step) {
    static const std::array names{"launched", "settings saved", "core ready",      "resuming",
                                  "applying", "downloading",    "profile written", "applying import"};
    return names.at(static_cast<std::size_t>(step));
}

class ExecutableFaultRun : public testing::Test {
protected:
    ExecutableFaultRun() : keyring(PrivateKeyring::ofThisProcess()) {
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

    ~ExecutableFaultRun() override {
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

    /// From now on each start downloads another profile, whose base is the one that the panel served first.
    void serveGenerations(const QByteArray& base) {
        subscription = base;
        panel.on(subscribePath, [this](const sandbox::ReceivedRequest& request) { serveSubscription(request); });
    }

    WatchedProcess run() { return {VELTORA_BIN_DIR "/Veltora", {}, environment}; }

    /// Another profile for each generation, so that old and new can be told apart.
    void serveSubscription(const sandbox::ReceivedRequest& request) {
        const sandbox::Account& account = panel.demoAccount();
        const QString usage = QString("upload=%1; download=0; total=%2; expire=%3")
                                  .arg(generation)
                                  .arg(account.quota)
                                  .arg(account.expiredAt.value_or(0));
        request.answer({.headers = {{"Content-Type", "text/yaml; charset=utf-8"}, {"subscription-userinfo", usage}},
                        .body = servedProfile()});
    }

    QByteArray servedProfile() const { return subscription + "# generation " + QByteArray::number(generation) + '\n'; }

    std::map<Id, StoredProfile> storedProfiles() const {
        std::map<Id, StoredProfile> profiles;
        for (const QStringList& row : select(paths.databasePath(), "SELECT * FROM profiles")) {
            const Id id = row.value(0).toLongLong();
            const QString path = paths.profileFilePath(id);
            profiles[id] = {row, QFile::exists(path) ? readFile(path) : "(missing)"};
        }
        return profiles;
    }

    /// The subscription's profile, once the program has made it and applied it.
    std::optional<Id> subscriptionProfile() const {
        const auto rows = select(paths.databasePath(), "SELECT id FROM profiles WHERE url != ''");
        return rows.size() == 1 ? std::optional(rows[0][0].toLongLong()) : std::nullopt;
    }

    /// The defects of the home against what it held before the kill: empty when there are none.
    QStringList defectsAgainst(const std::map<Id, StoredProfile>& before, const QByteArray& preferencesBefore,
                               Id subscriptionId) const {
        QStringList defects;
        if (const auto check = select(paths.databasePath(), "PRAGMA integrity_check");
            check != QList<QStringList>{{"ok"}}) {
            defects << "integrity check: " +
                           mapped(check, [](const QStringList& row) { return row.join(' '); }).join("; ");
        }
        const QByteArray preferences = readFile(paths.preferencesPath());
        const auto object = parseJsonObject(preferences);
        const json::string* configText =
            object && object->contains("config") ? object->at("config").if_string() : nullptr;
        const auto config =
            configText == nullptr
                ? std::nullopt
                : parseJsonObject(QByteArray(configText->data(), static_cast<qsizetype>(configText->size())));
        const json::value* current = config ? config->if_contains("currentProfileId") : nullptr;
        if (!config) {
            defects << "the preferences do not parse: " + QString::fromUtf8(preferences.left(200));
        } else if (preferences != preferencesBefore && versionOf(preferences) != 2) {
            defects << "the preferences are neither the old ones nor saved anew";
        } else if (current == nullptr || !current->is_number() || current->to_number<Id>() != subscriptionId) {
            defects << "the current profile was lost from the settings";
        }
        const std::map<Id, StoredProfile> after = storedProfiles();
        if (!std::ranges::equal(after | std::views::keys, before | std::views::keys)) {
            defects << QString("%1 profiles where there were %2").arg(after.size()).arg(before.size());
        }
        for (const auto& [id, old] : before) {
            const auto found = after.find(id);
            if (found == after.end()) {
                continue;
            }
            const StoredProfile& now = found->second;
            if (now.file != old.file && !(id == subscriptionId && now.file == servedProfile())) {
                defects << QString("profile %1 has neither its old file nor the new one: %2 bytes")
                               .arg(id)
                               .arg(now.file.size());
            }
            if (now.row != old.row && !(id == subscriptionId && isNewRow(old.row, now.row))) {
                defects << QString("profile %1 has neither its old row nor the new one: %2 where there was %3")
                               .arg(id)
                               .arg(now.row.join('|'), old.row.join('|'));
            }
        }
        return defects;
    }

    /// The import changes the time of the update and the figures of the subscription, and nothing else.
    bool isNewRow(const QStringList& old, const QStringList& now) const {
        const auto columns = select(paths.databasePath(), "SELECT name FROM pragma_table_info('profiles')");
        bool isNew = now.size() == old.size();
        for (qsizetype column = 0; isNew && column < now.size(); ++column) {
            const QString name = columns.value(column).value(0);
            if (name == "subscription_info") {
                const auto info = parseJsonObject(now[column].toUtf8());
                isNew = info && info->contains("upload") && info->at("upload").to_number<qint64>() == generation;
            } else if (name != "last_update_date") {
                isNew = now[column] == old[column];
            }
        }
        return isNew;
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
    QByteArray subscription;
    int generation = 0;
};

QByteArray chunkOf(const QByteArray& content) {
    return QByteArray::number(content.size(), 16) + "\r\n" + content + "\r\n";
}

qsizetype timesLogged(WatchedProcess& program, const QString& text) {
    return program.lines().filter(text).size();
}

/// Through its start-up: the core has been started and the profile applied, or the failure shown.
bool isUp(WatchedProcess& program) {
    return timesLogged(program, "initAppLinksListen") > 0;
}

/// How far a start has come, from its log and its files.
class Start {
public:
    Start(WatchedProcess& program, const sandbox::Panel& panel, QString preferencesPath, QString profilePath,
          QByteArray oldProfile)
        : m_program(program), m_panel(panel), m_preferencesPath(std::move(preferencesPath)),
          m_profilePath(std::move(profilePath)), m_oldProfile(std::move(oldProfile)),
          m_downloadsBefore(panel.requestsTo(subscribePath).size()) {}

    bool hasBegun(Step step) {
        switch (step) {
        case Step::launched:
            return true;
        case Step::settingsSaved:
            return versionOf(readFile(m_preferencesPath)) == 2;
        case Step::coreReady:
            return timesLogged(m_program, "init result: true") > 0;
        case Step::resuming:
            return timesLogged(m_program, "init status") > 0;
        case Step::applying:
            return timesLogged(m_program, "setup ===> ") > 0;
        case Step::downloading:
            return m_panel.requestsTo(subscribePath).size() > m_downloadsBefore;
        case Step::profileWritten:
            return QFile::exists(m_profilePath) && readFile(m_profilePath) != m_oldProfile;
        case Step::applyingImport:
            return timesLogged(m_program, "setup ===> ") >= 2;
        }
        return false;
    }

private:
    WatchedProcess& m_program;
    const sandbox::Panel& m_panel;
    QString m_preferencesPath;
    QString m_profilePath;
    QByteArray m_oldProfile;
    qsizetype m_downloadsBefore;
};

QString logOf(WatchedProcess& program) {
    return program.lines().mid(std::max<qsizetype>(0, program.lines().size() - 30)).join('\n');
}

TEST_F(ExecutableFaultRun, NothingIsLostWhereverAStartIsKilled) {
    const quint32 seed = seedOfRun();
    std::cout << "Seed " << seed << "; " << seedVariable << " chooses another.\n";
    QRandomGenerator random(seed);

    // A first start that is not disturbed makes the subscription's profile and keeps its file as the served one.
    prepareHome();
    {
        WatchedProcess program = run();
        ASSERT_TRUE(waitUntil([&] {
            return subscriptionProfile() && QFile::exists(paths.profileFilePath(*subscriptionProfile())) &&
                   timesLogged(program, "setup ===> ") > 0;
        })) << logOf(program).toStdString();
        program.terminate();
        ASSERT_EQ(program.waitForExitCode(), 0) << logOf(program).toStdString();
    }
    const Id subscriptionId = subscriptionProfile().value();
    ASSERT_TRUE(noCoreIsLeft());
    serveGenerations(readFile(paths.profileFilePath(subscriptionId)));

    int leftSockets = 0;
    int leftDownloads = 0;
    int newFiles = 0;
    int newRows = 0;
    int newPreferences = 0;
    QElapsedTimer sinceStart;
    sinceStart.start();
    for (int kill = 1; kill <= killCount; ++kill) {
        const bool killsCore = random.bounded(3) == 0;
        // The core runs from "core ready" on.
        const auto firstStep =
            static_cast<quint32>(killsCore ? std::ranges::find(steps, Step::coreReady) - steps.begin() : 0);
        const Step step = steps.at(random.bounded(firstStep, static_cast<quint32>(steps.size())));
        const int delayMs = random.bounded(20);
        const std::string what = QString("kill %1 of the %2 %3 ms after \"%4\"")
                                     .arg(kill)
                                     .arg(killsCore ? "core" : "program")
                                     .arg(delayMs)
                                     .arg(nameOf(step))
                                     .toStdString();
        const std::map<Id, StoredProfile> before = storedProfiles();
        writeFileCreating(paths.preferencesPath(), withVersionOne(readFile(paths.preferencesPath())));
        const QByteArray preferencesBefore = readFile(paths.preferencesPath());
        ++generation;

        QStringList sockets;
        QStringList downloads;
        {
            WatchedProcess program = run();
            Start start(program, panel, paths.preferencesPath(), paths.profileFilePath(subscriptionId),
                        before.at(subscriptionId).file);
            QElapsedTimer sinceStep;
            ASSERT_TRUE(waitUntil([&] { return start.hasBegun(step) || program.state() == QProcess::NotRunning; }) &&
                        start.hasBegun(step))
                << what << '\n'
                << logOf(program).toStdString();
            sinceStep.start();
            ASSERT_TRUE(waitUntil([&] { return sinceStep.elapsed() >= delayMs; }));
            if (killsCore) {
                QList<int> cores;
                ASSERT_TRUE(waitUntil([&] { return !(cores = coresOf(root.path())).isEmpty(); })) << what;
                ::kill(cores.front(), SIGKILL);
                // The program lives on without it, and once it has seen it go, quits as usual.
                ASSERT_TRUE(waitUntil([&] { return !QFile::exists(QString("/proc/%1").arg(cores.front())); })) << what;
                program.terminate();
                ASSERT_EQ(program.waitForExitCode(), 0) << what << '\n' << logOf(program).toStdString();
            } else {
                sockets = mapped(coresOf(root.path()), socketOf);
                program.kill();
                program.waitForExitCode();
                // What it leaves lies where the next start finds it.
                for (const QString& socket : sockets) {
                    EXPECT_TRUE(socket.startsWith(paths.home + '/')) << what << ": " << socket.toStdString();
                    leftSockets += QFile::exists(socket);
                }
                downloads = QDir(paths.temporary).entryList(QDir::Files | QDir::Hidden);
                leftDownloads += !downloads.isEmpty();
            }
        }
        ASSERT_TRUE(noCoreIsLeft()) << what;
        ASSERT_THAT(defectsAgainst(before, preferencesBefore, subscriptionId), testing::IsEmpty()) << what;
        const StoredProfile left = storedProfiles().at(subscriptionId);
        newFiles += left.file != before.at(subscriptionId).file;
        newRows += left.row != before.at(subscriptionId).row;
        newPreferences += readFile(paths.preferencesPath()) != preferencesBefore;

        WatchedProcess next = run();
        ASSERT_TRUE(waitUntil([&] { return isUp(next) || next.state() == QProcess::NotRunning; })) << what;
        ASSERT_TRUE(isUp(next) && timesLogged(next, "init result: true") > 0 &&
                    timesLogged(next, "Start-up failed") == 0)
            << what << '\n'
            << logOf(next).toStdString();
        for (const QString& download : downloads) {
            EXPECT_FALSE(QFile::exists(QDir(paths.temporary).filePath(download)))
                << what << ": " << download.toStdString();
        }
        next.terminate();
        ASSERT_EQ(next.waitForExitCode(), 0) << what << '\n' << logOf(next).toStdString();
        ASSERT_TRUE(noCoreIsLeft()) << what;
        for (const QString& socket : sockets) {
            EXPECT_FALSE(QFile::exists(socket)) << what << ", after the next start: " << socket.toStdString();
        }
        ASSERT_THAT(defectsAgainst(before, preferencesBefore, subscriptionId), testing::IsEmpty())
            << what << ", after the next start";
    }
    // Where the kills fell, as a sign that they spread over the whole start.
    std::cout << killCount << " kills in " << sinceStart.elapsed() << " ms; " << newFiles
              << " left the new profile file, " << newRows << " its new row, " << newPreferences
              << " changed preferences; " << leftSockets << " left their core's socket, and " << leftDownloads
              << " a download, which the next start removed\n";
    EXPECT_THAT(QDir(root.filePath("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                testing::IsEmpty());
}

TEST_F(ExecutableFaultRun, ASubscriptionServerThatNeverEndsItsAnswerCannotMakeTheProgramHoldMuch) {
    constexpr qint64 allowedKiB = 64 * 1024;
    const QByteArray field = "X-Field: " + QByteArray(1000, 'a') + "\r\n";
    const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, 'y') + "\r\n";
    // A zstd frame with a window of 128 MiB, and blocks that repeat a byte 128 KiB times each, in four bytes.
    const QByteArray zstdStart = QByteArray("\x28\xb5\x2f\xfd\x00\x88", 6);
    const QByteArray zstdBlock("\x02\x00\x10\x00", 4);
    const QByteArray zstdChunk = "4000\r\n" + zstdBlock.repeated(0x1000) + "\r\n";
    // A whole gzip member, and then what is no further member, or members that hold nothing.
    const QByteArray gzipStart = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                 chunkOf(compressed(panel.nodes().profile(), true));
    const QByteArray emptyMembers = chunkOf(compressed({}, true).repeated(3000));
    // What begins the answer, and what follows it for ever.
    const std::tuple<const char*, QByteArray, QByteArray> cases[] = {
        {"an endless header", "HTTP/1.1 200 OK\r\n", field.repeated(64)},
        {"an endless header field", "HTTP/1.1 200 OK\r\nX-Field: ", QByteArray(1 << 16, 'a')},
        {"an endless body", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", chunk},
        {"an endless zstd frame",
         "HTTP/1.1 200 OK\r\nContent-Encoding: zstd\r\nTransfer-Encoding: chunked\r\n\r\n6\r\n" + zstdStart + "\r\n",
         zstdChunk},
        {"a gzip member and then endless bytes", gzipStart, chunk},
        {"a gzip member and then endless empty members", gzipStart, emptyMembers}};
    prepareHome();
    for (const auto& [name, start, rest] : cases) {
        std::optional<sandbox::ReceivedRequest> download;
        panel.on(subscribePath, [&download](const sandbox::ReceivedRequest& request) { download = request; });
        WatchedProcess program = run();
        ASSERT_TRUE(waitUntil([&] { return download.has_value(); })) << name << '\n' << logOf(program).toStdString();
        const qint64 before = memoryOf(program.processId()).first;
        QElapsedTimer sinceStart;
        sinceStart.start();
        download->write(start);
        qint64 sent = 0;
        qint64 peak = 0;
        // As fast as the program reads, until it hangs up, or holds too much, or a gigabyte has gone.
        const bool hungUp = waitUntil([&] {
            peak = memoryOf(program.processId()).second;
            if (download->socket && download->socket->bytesToWrite() < (1 << 20)) {
                download->write(rest);
                sent += rest.size();
            }
            return !download->isConnected() || peak - before > 4 * allowedKiB || sent > (1LL << 30);
        });
        std::cout << name << ": " << before / 1024 << " MiB before, at most " << peak / 1024 << " MiB, " << sent / 1024
                  << " KiB sent in " << sinceStart.elapsed() << " ms\n";
        EXPECT_TRUE(hungUp) << name;
        // Every byte counts against the bound, decoded or not, so the program hangs up long before. What was sent
        // counts also what the sockets took after it had read its last.
        EXPECT_LT(sent, 1LL << 30) << name;
        // The sanitizers keep what is freed aside for a while, so there the figure tells nothing of what is held.
        if (!isBuiltWithSanitizers()) {
            EXPECT_LT(peak - before, allowedKiB) << name;
        }
        EXPECT_TRUE(waitUntil([&] { return timesLogged(program, "Subscription request failed") > 0; })) << name;
        program.terminate();
        EXPECT_EQ(program.waitForExitCode(), 0) << name << '\n' << logOf(program).toStdString();
        ASSERT_TRUE(noCoreIsLeft()) << name;
    }
}

/// The nodes of a subscription in the form that the stand-in panel serves.
qsizetype nodesIn(const QByteArray& profile) {
    const qsizetype groups = profile.indexOf("proxy-groups:");
    return profile.first(groups < 0 ? profile.size() : groups).count("\n  - ");
}

TEST_F(ExecutableFaultRun, ASubscriptionInSeveralGzipMembersIsTakenWholeOrNotAtAll) {
    const QByteArray profile = panel.nodes().profile();
    // Cut after its fifth line, as `cat a.gz b.gz` joins two files.
    qsizetype cut = 0;
    for (int line = 0; line < 5; ++line) {
        cut = profile.indexOf('\n', cut) + 1;
    }
    const QByteArray whole = compressed(profile, true);
    // The one that is taken first: each that follows is refused, and leaves the home as it was.
    const std::tuple<const char*, QByteArray, bool> cases[] = {
        {"two members", compressed(profile.first(cut), true) + compressed(profile.sliced(cut), true), true},
        {"a member and a bomb", whole + compressed(QByteArray(64 << 20, '\0'), true), false},
        {"a member and bytes that are none", whole + "# more\n", false}};
    prepareHome();
    const auto saved = [this] {
        const auto id = subscriptionProfile();
        return id && QFile::exists(paths.profileFilePath(*id)) ? readFile(paths.profileFilePath(*id)) : QByteArray();
    };
    for (const auto& [name, body, isTaken] : cases) {
        SCOPED_TRACE(name);
        panel.on(subscribePath, [&body](const sandbox::ReceivedRequest& request) {
            request.answer({.headers = {{"Content-Type", "text/yaml"}, {"Content-Encoding", "gzip"}}, .body = body});
        });
        const QByteArray held = saved();
        WatchedProcess program = run();
        // Refused, or applied after the profile that the start applies.
        ASSERT_TRUE(waitUntil([&] {
            return timesLogged(program, "Subscription request failed") > 0 || timesLogged(program, "setup ===> ") >= 2;
        })) << logOf(program).toStdString();
        std::cout << name << ": " << saved().size() << " of " << profile.size() << " bytes saved, " << nodesIn(saved())
                  << " of " << nodesIn(profile) << " nodes\n";
        EXPECT_EQ(saved(), isTaken ? profile : held);
        EXPECT_EQ(timesLogged(program, "Subscription request failed"), isTaken ? 0 : 1);
        program.terminate();
        EXPECT_EQ(program.waitForExitCode(), 0) << logOf(program).toStdString();
        ASSERT_TRUE(noCoreIsLeft());
    }
}

} // namespace
} // namespace veltora::test
