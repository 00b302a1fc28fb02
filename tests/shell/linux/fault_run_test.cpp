// The program as it is shipped, killed at chosen moments of what it does at start: the save of settings from an older
// version, the apply of the current profile, and the import of the account's subscription with the writes of its file
// and row. Whatever the moment, the next start has to succeed and find the database whole, the settings readable,
// every profile as it was or as it became, and no core left over.
#include "shell/linux/program_home.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <csignal>
#include <iostream>
#include <ranges>

namespace veltora::test {
namespace {

constexpr int killCount = 100;
constexpr quint32 standardSeed = 8113;
constexpr const char* seedVariable = "VELTORA_FAULT_RUN_SEED";

quint32 seedOfRun() {
    bool isNumber = false;
    const quint32 chosen = qEnvironmentVariable(seedVariable).toUInt(&isNumber);
    return isNumber ? chosen : standardSeed;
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

class ExecutableFaultRun : public ProgramHome {
protected:
    /// From now on each start downloads another profile, whose base is the one that the panel served first.
    void serveGenerations(const QByteArray& base) {
        subscription = base;
        panel.on(subscribePath, [this](const sandbox::ReceivedRequest& request) { serveSubscription(request); });
    }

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

    QByteArray subscription;
    int generation = 0;
};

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

} // namespace
} // namespace veltora::test
