/*
 * Runs a PreferencesStore and loadStoredConfig() through whole program runs and compares what they
 * leave in the preferences file, the secure store and the database. start() stands for a launch:
 * it replaces the store and loads again over the same home, so awaiting it after a save shows what
 * outlived the run. The in-memory secure store is shared by those runs, and its operationCount,
 * isAvailable and gate let a test count, fail or stall its operations.
 */
#include "base/files.h"
#include "database_fixture.h"
#include "storage/stored_config.h"
#include "support/full_disk.h"
#include "support/secure_store/memory_secure_store.h"

namespace veltora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct Preferences : DatabaseFixture {
    /// A new run of the program over the same home.
    Task<Config> start() {
        // This is no coroutine: the store is replaced at the call itself, and the returned task
        // then works on the new one.
        store = std::make_unique<PreferencesStore>(home.paths, secrets);
        return loadStoredConfig(store.get(), {home.paths, clock, database});
    }

    void given(const json::object& values) { writeFileCreating(home.paths.preferencesPath(), jsonBytes(values)); }
    QByteArray file() const { return readFile(home.paths.preferencesPath()); }
    bool save(const Config& config) { return await(store->saveConfigToPreferences(config)); }

    MemorySecureStore secrets;
    std::unique_ptr<PreferencesStore> store;
};

TEST_F(Preferences, AFirstRunSavesTheDefaultsAndNeedsNeitherDatabaseNorSecureStore) {
    EXPECT_EQ(await(start()), Config());
    EXPECT_EQ(member(parseJson(file()), "version"), 2);
    EXPECT_EQ(await(store->readConfigMap()), configToJson({}));

    // The id is 2^53 + 1, the smallest positive integer a double cannot hold, so it comes back
    // intact only if it stays an integer throughout.
    const Config changed{.currentProfileId = 9007199254740993};
    EXPECT_TRUE(save(changed));
    EXPECT_EQ(await(start()), changed);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(secrets.operationCount, 0);
}

TEST_F(Preferences, ChangesLandInOrderEvenBeforeTheFileIsLoaded) {
    given({{"kept", "text"}, {"gone", 1}});
    PreferencesStore early(home.paths, secrets);
    // The writes are started without waiting, on a store that has not been loaded. Twenty to one
    // key must end in the last value, and awaiting the later remove() is enough because operations
    // land in call order.
    for (int count = 1; count <= 20; ++count) {
        spawn(early.write("count", count));
    }
    spawn(early.write("list", QStringList{"a", "b"}));
    await(early.remove("gone"));
    EXPECT_EQ(file(), R"({"kept":"text","count":20,"list":["a","b"]})");
    EXPECT_EQ(await(early.read<QStringList>("list")), (QStringList{"a", "b"}));
    EXPECT_EQ(await(early.read<int>("kept")), std::nullopt);

    spawn(early.saveConfigToPreferences({}));
    await(early.clearPreferences());
    EXPECT_EQ(file(), "{}");
}

TEST_F(Preferences, ADamagedFileIsNeverOverwritten) {
    for (const QByteArray bytes : {"", R"({"version":2,"con)", "[]"}) {
        writeFileCreating(home.paths.preferencesPath(), bytes);
        EXPECT_EQ(await(start()), Config());
        EXPECT_FALSE(await(store->isLoaded()));
        // The save is refused before its password reaches the secure store, which the count after
        // the loop confirms.
        EXPECT_FALSE(save({.davProps = DAVProps{.password = "secret"}}));
        await(store->clearPreferences());
        EXPECT_EQ(file(), bytes);
    }
    EXPECT_EQ(secrets.operationCount, 0);
}

TEST_F(Preferences, DamagedSettingsGiveTheDefaultsOrAnErrorAndStay) {
    for (const json::value& damaged : {json::value("[]"), json::value("no json"), json::value(5)}) {
        for (const int version : {0, 2}) {
            given({{"version", version}, {"config", damaged}});
            EXPECT_EQ(await(start()), Config());
            EXPECT_EQ(member(parseJson(file()), "config"), damaged);
        }
    }
    // Here the text is a proper object and a single field has the wrong type, a string for a
    // boolean. That ends in an error, not in defaults that a later save could write over the old
    // settings.
    given({{"version", 2}, {"config", R"({"overrideDns":"true"})"}});
    const QByteArray before = file();
    EXPECT_EQ(errorOf(start()), "Local data is damaged. A reset is required to fix this issue.");
    EXPECT_EQ(file(), before);
}

TEST_F(Preferences, AFullDiskFailsTheSaveAndKeepsTheOldSettings) {
    await(start());
    auto limit = limitFileSize(64);
    const bool isSaved = save({.overrideDns = true});
    const QString failure = errorOf(store->write("key", 1));
    limit.cancel();

    EXPECT_FALSE(isSaved);
    EXPECT_THAT(failure, HasText("Cannot write"));
    EXPECT_EQ(await(start()), Config());
}

struct Passwords : Preferences {
    static Config configWith(const QString& dav, const QString& chainProxy) {
        return {.davProps = DAVProps{.uri = "u", .user = "me", .password = dav},
                .networkProps = {.chainProxy = {.server = "exit", .password = chainProxy}}};
    }

    void SetUp() override {
        await(start());
        save(configWith("secret1", "secret2"));
    }

    LogRecorder log;
};

TEST_F(Passwords, GoThroughTheSecureStoreOnlyWhenTheyChange) {
    EXPECT_THAT(file(), Not(HasText("secret")));
    Config config = await(start());
    EXPECT_EQ(config, configWith("secret1", "secret2"));

    secrets.operationCount = 0;
    config.overrideDns = true;
    save(config);
    EXPECT_EQ(secrets.operationCount, 0);

    // The second save returns to the value from before the first, which is not awaited. If it were
    // compared with what was last loaded, "secret2" would look unchanged and "other" would stay.
    // The empty password removes its entry, so one is left.
    spawn(store->saveConfigToPreferences(configWith("", "other")));
    save(configWith("", "secret2"));
    EXPECT_THAT(secrets.entries.values(), ElementsAre("secret2"));
    save({});
    EXPECT_THAT(secrets.entries.values(), IsEmpty());
}

TEST_F(Passwords, OnesThatCouldNotBeReadAreOnlyEverReplaced) {
    secrets.isAvailable = false;
    const Config config = await(start());
    EXPECT_EQ(config, configWith("", ""));
    EXPECT_THAT(log.text(), HasText("Cannot read chain_proxy_password"));

    secrets.isAvailable = true;
    // The empty passwords in this config mean unread, not cleared, so saving them must leave the
    // entries alone. The next save replaces one with "new", and the other is still "secret2" after
    // the restart.
    EXPECT_TRUE(save(config));
    save(configWith("new", ""));
    EXPECT_EQ(await(start()), configWith("new", "secret2"));
}

TEST_F(Passwords, OnesThatCannotBeStoredStayOutOfFilesAndAreTriedAgain) {
    secrets.isAvailable = false;
    EXPECT_TRUE(save(configWith("secret3", "secret2")));
    EXPECT_TRUE(save(configWith("secret3", "secret2")));
    EXPECT_THAT(mapped(log.entries, &Log::logLevel), ElementsAre(LogLevel::warning));
    EXPECT_THAT(file() + log.text(), Not(HasText("secret")));

    secrets.isAvailable = true;
    // Equal to the config saved just before, but the password still waiting for the store makes
    // this save try again.
    save(configWith("secret3", "secret2"));
    EXPECT_EQ(await(start()), configWith("secret3", "secret2"));
}

TEST_F(Passwords, AStalledStoreDoesNotHoldTheFileBack) {
    secrets.gate.emplace();
    Config config = configWith("new", "");
    // A mark to look for in the file: it has to appear while the gate still holds the password
    // back.
    config.excludeSSIDs = {"Home network"};
    auto saving = store->saveConfigToPreferences(config);
    EXPECT_TRUE(waitUntil([&] { return file().contains("Home network"); }));
    secrets.gate->complete();
    EXPECT_TRUE(await(std::move(saving)));
}

TEST_F(Passwords, OneInTheStoredSettingsMovesToTheStore) {
    // The password inside the settings text wins over the "secret1" that SetUp() put in the store,
    // and replaces it there.
    given({{"version", 2}, {"config", R"({"davProps":{"uri":"u","user":"me","password":"plain"}})"}});
    const Config config = await(start());
    EXPECT_EQ(config.davProps->password, "plain");
    EXPECT_EQ(secrets.entries["dav_password"], "plain");
    save(config);
    EXPECT_THAT(file(), Not(HasText("plain")));
}

TEST_F(Passwords, OneOfAnOtherwiseEmptyChainProxySurvivesARestartAndGoesWithIt) {
    Config onlyPassword;
    // Without its password this config equals the defaults, and for those the store is not asked,
    // as the end of the test shows. So the saved file has to tell the next start that a password
    // exists.
    onlyPassword.networkProps.chainProxy.password = "lonely";
    save(onlyPassword);
    EXPECT_THAT(file(), Not(HasText("lonely")));
    EXPECT_EQ(await(start()), onlyPassword);
    EXPECT_EQ(await(start()), onlyPassword) << "Also when the last run saved nothing";

    save({});
    EXPECT_THAT(secrets.entries, IsEmpty()) << "No entry is left behind";
    EXPECT_EQ(await(start()), Config());
    secrets.operationCount = 0;
    save({});
    EXPECT_EQ(await(start()), Config());
    EXPECT_EQ(secrets.operationCount, 0) << "Once it is gone, the store is not asked again";
}

TEST_F(Passwords, ThoseLeftByClearedSettingsDoNotComeBack) {
    await(store->clearPreferences());
    EXPECT_EQ(await(start()), Config());
    save(configWith("", ""));
    EXPECT_EQ(await(start()), configWith("", ""));
}

struct Migration : Preferences {
    // Writes the old layout with its awkward cases: ids as text and as numbers, a rule id used
    // twice, references to an unknown script and rule, and a profile id that leads out of the
    // profiles directory to a file that must not be imported.
    void givenVersion0(const json::value& version = nullptr) {
        writeFileCreating(home.paths.profilesDirectoryPath() + "/171.yaml", "proxies: []");
        writeFileCreating(home.paths.home + "/outside.yaml", "private");
        given({{"version", version}, {"clash_config", R"({"mixed-port":1234})"}, {"config", R"({
            "currentProfileId": "171",
            "dav": {"uri": "u", "user": "me", "password": "plain"},
            "appSetting": {"autoRun": true, "recoveryStrategy": "override", "testUrl": "http://old"},
            "proxiesStyle": {"type": "list"},
            "accessControl": {"enable": true},
            "scripts": [{"id": "s", "label": "Mine", "content": "let a;"}],
            "rules": [{"id": "r1", "value": "DOMAIN,a,DIRECT"}, {"id": 2, "value": "DOMAIN,b,DIRECT"}],
            "profiles": [
                {"id": "171", "label": "Home", "scriptId": "s", "disabledRuleIds": ["2", "unknown"],
                 "addedRules": [{"id": "r1", "value": "MATCH,REJECT"}]},
                {"id": "../outside", "label": "Odd", "scriptId": "unknown"}]})"}});
    }

    // The import gives out new ids, so the expected config takes them from the database. A failed
    // ASSERT leaves this method only; the calling test goes on.
    void expectImported(const Config& config) {
        const QList<Profile> imported = profiles();
        ASSERT_THAT(mapped(imported, &Profile::label), ElementsAre("Home", "Odd"));
        const Id id = imported[0].id;
        Config expected{.currentProfileId = id,
                        .appSettingProps = {.autoRun = true, .restoreStrategy = RestoreStrategy::override},
                        .davProps = DAVProps{.uri = "u", .user = "me", .password = "plain"},
                        .vpnProps = {.accessControlProps = {.enable = true}},
                        .proxiesStyleProps = {.type = ProxiesType::list},
                        .patchClashConfig = {.mixedPort = 1234}};
        EXPECT_EQ(config, expected);

        EXPECT_EQ(readFile(home.paths.profileFilePath(id)), "proxies: []");
        EXPECT_EQ(readFile(home.paths.profileFilePath(imported[1].id)), "");
        EXPECT_EQ(readFile(home.paths.scriptFilePath(imported[0].scriptId.value())), "let a;");
        EXPECT_EQ(imported[1].scriptId, std::nullopt);
        EXPECT_THAT(raw("SELECT label FROM scripts"), ElementsAre("Mine"));

        const auto lines = [](const auto& query) { return mapped(await(query.get()), ruleToLine); };
        EXPECT_THAT(lines(database.rulesDao.rulesOfProfileScene()), ElementsAre("DOMAIN,a,DIRECT", "DOMAIN,b,DIRECT"));
        // Rule 2 is disabled for this profile, which leaves the shared "DOMAIN,a,DIRECT", followed
        // by the profile's own rule. Both have the id r1 in the old data and must stay two rules.
        EXPECT_THAT(lines(database.rulesDao.effectiveAddedRules(id)), ElementsAre("DOMAIN,a,DIRECT", "MATCH,REJECT"));

        EXPECT_THAT(file(), testing::AllOf(Not(HasText("clash_config")), Not(HasText("plain"))));
        EXPECT_EQ(await(start()), expected);
    }
};

TEST_F(Migration, Version0IsImportedAlsoUnderTheWrongNumber) {
    // The second round puts the old layout under the current number, so the number alone cannot
    // decide. It runs over the same database, where importing the same data again must not double
    // the rows.
    for (const json::value& version : {json::value(), json::value(2)}) {
        givenVersion0(version);
        expectImported(await(start()));
    }
}

TEST_F(Migration, AFailedTransactionLosesNothing) {
    givenVersion0();
    const QByteArray before = file();
    profiles();
    raw("CREATE TRIGGER fault BEFORE INSERT ON profile_rule_mapping BEGIN SELECT RAISE(ABORT, 'broken'); END");
    EXPECT_EQ(errorOf(start()), "Database error: broken");
    EXPECT_EQ(file(), before);
    // Profiles inserted before the failing row are rolled back with it, and the untouched file
    // still holds them for the next start.
    EXPECT_THAT(profiles(), IsEmpty());

    raw("DROP TRIGGER fault");
    expectImported(await(start()));
}

TEST_F(Migration, AFailedSaveLosesNothingAndTheNextStartImportsNothingTwice) {
    givenVersion0();
    const QByteArray before = file();
    // The gate stops the start at its first secure store operation, when the import is already in
    // the database. The limit set at that moment strikes the later write of the preferences file.
    secrets.gate.emplace();
    auto starting = start();
    ASSERT_TRUE(waitUntil([&] { return secrets.operationCount > 0; }));
    auto limit = limitFileSize(64);
    secrets.gate->complete();
    const QString failure = errorOf(std::move(starting));
    limit.cancel();

    EXPECT_THAT(failure, HasText("Cannot write"));
    EXPECT_EQ(file(), before);
    EXPECT_EQ(profiles().size(), 2);
    expectImported(await(start()));
}

TEST_F(Migration, OnlyOlderVersionsLoseTheirTestUrlAndProcessMode) {
    // These versions lie on both sides of the current 2. For 1 both values are dropped; for 3 they
    // are kept, also by the second start, which reads version 2.
    for (const int version : {1, 3}) {
        given({{"version", version}, {"config", R"({"currentProfileId": 5, "appSettingProps": {"testUrl": "mine"},
                                                    "patchClashConfig": {"find-process-mode": "always"}})"}});
        Config expected{.currentProfileId = 5};
        if (version == 3) {
            expected.appSettingProps.testUrl = "mine";
            expected.patchClashConfig.findProcessMode = FindProcessMode::always;
        }
        EXPECT_EQ(await(start()), expected);
        EXPECT_EQ(member(parseJson(file()), "version"), 2);
        EXPECT_EQ(await(start()), expected);
    }
}

} // namespace
} // namespace veltora::test
