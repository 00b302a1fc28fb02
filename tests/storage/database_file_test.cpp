/*
 * Checks the life of the database file: creation on first use, upgrade from version 1, and what
 * remains after a failed, refused or oversized write. Several tests compare the file byte for
 * byte, which also catches changes that queries would not reveal. The fixture's database opens its
 * file on the first query, so a test can first put an old, newer or damaged file in place through
 * raw statements or plain file writes.
 */
#include "base/files.h"
#include "database_fixture.h"
#include "support/full_disk.h"

namespace veltora::test {
namespace {

using testing::ElementsAre;

struct DatabaseFile : DatabaseFixture {
    // Must run before the fixture's database is first used, because it creates the tables itself.
    // The links carry numeric positions, one missing position and one free-form key, which the
    // upgrade has to convert.
    void makeVersion1() {
        for (const char* statement : {
                 R"(CREATE TABLE rules (id INTEGER NOT NULL, value TEXT NOT NULL, PRIMARY KEY (id)))",
                 R"(CREATE TABLE profile_rule_mapping (id TEXT PRIMARY KEY, profile_id, rule_id, scene, "order"))",
                 R"(INSERT INTO rules VALUES (1, 'IP-CIDR,10.0.0.0/8,DIRECT,no-resolve'),
                                             (2, 'AND,((DOMAIN,a),(NETWORK,UDP)),X'), (3, 'RULE-SET,ads,REJECT'))",
                 R"(INSERT INTO profile_rule_mapping VALUES
                        ('1', NULL, 1, NULL, 1), ('2', NULL, 2, NULL, 2), ('old key', 7, 3, 'added', NULL))",
                 "PRAGMA user_version = 1",
             }) {
            raw(statement);
        }
    }

    Task<QList<Rule>> globalRules() { return database.rulesDao.rulesOfProfileScene().get(); }
};

TEST_F(DatabaseFile, IsMadeOnFirstUseAndIsPrivate) {
    EXPECT_FALSE(QFile::exists(path));
    profiles();
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    EXPECT_THAT(raw("PRAGMA user_version"), ElementsAre("2"));
    // SQLite lists the indexes it makes for primary keys without any sql, so the condition leaves
    // them out.
    EXPECT_THAT(raw("SELECT name FROM sqlite_master WHERE sql NOT NULL"),
                ElementsAre("profiles", "scripts", "rules", "profile_rule_mapping", "proxy_groups", "icon_records",
                            "idx_rule_target", "idx_profile_scene_order", "idx_profile_name_order",
                            "last_accessed_url"));
    // The complete text is compared, so a changed column order, default or constraint fails here
    // too.
    EXPECT_THAT(raw("SELECT sql FROM sqlite_master WHERE name IN ('rules', 'profile_rule_mapping')"),
                ElementsAre(R"(CREATE TABLE "rules" ("id" INTEGER NOT NULL, "rule_action" TEXT NOT NULL, )"
                            R"("content" TEXT NULL, "rule_target" TEXT NULL, "rule_provider" TEXT NULL, )"
                            R"("sub_rule" TEXT NULL, "no_resolve" INTEGER NOT NULL DEFAULT 0 )"
                            R"(CHECK ("no_resolve" IN (0, 1)), "src" INTEGER NOT NULL DEFAULT 0 )"
                            R"(CHECK ("src" IN (0, 1)), PRIMARY KEY ("id")))",
                            R"(CREATE TABLE "profile_rule_mapping" ("id" TEXT NOT NULL, "profile_id" INTEGER NULL )"
                            R"(REFERENCES profiles (id) ON DELETE CASCADE, "rule_id" INTEGER NOT NULL )"
                            R"(REFERENCES rules (id) ON DELETE CASCADE, "scene" TEXT NULL, "order" TEXT NULL, )"
                            R"(PRIMARY KEY ("id")))"));
}

TEST_F(DatabaseFile, Version1IsUpgraded) {
    makeVersion1();
    EXPECT_THAT(mapped(await(globalRules()), ruleToLine),
                ElementsAre("AND,((DOMAIN,a),(NETWORK,UDP)),X", "IP-CIDR,10.0.0.0/8,DIRECT,no-resolve"));
    // Higher old numbers come first: 2 becomes "a0", 1 becomes "a1", and the missing position goes
    // last as "a2". The key "old key" is rebuilt from profile, rule and scene.
    EXPECT_THAT(raw(R"(SELECT id, "order" FROM profile_rule_mapping ORDER BY 2)"),
                ElementsAre("2|a0", "1|a1", "7_3_added|a2"));
    EXPECT_THAT(raw("SELECT * FROM rules WHERE id = 3"), ElementsAre("3|RULE_SET|NULL|REJECT|ads|NULL|0|0"));
    // The upgrade adds two tables and one index to what the file had; profiles and scripts, absent
    // before, stay absent.
    EXPECT_THAT(raw("SELECT name FROM sqlite_master WHERE sql NOT NULL"),
                ElementsAre("rules", "profile_rule_mapping", "proxy_groups", "icon_records", "idx_rule_target"));
    EXPECT_THAT(raw("PRAGMA user_version"), ElementsAre("2"));
}

TEST_F(DatabaseFile, AFailedUpgradeChangesNothingAndIsTriedAgain) {
    makeVersion1();
    // No link refers to this rule, yet it has to be parsed, and one bad line is enough to undo the
    // whole upgrade.
    raw("INSERT INTO rules VALUES (4, 'nonsense')");
    const QByteArray before = readFile(path);
    EXPECT_EQ(errorOf(globalRules()), "Invalid rule: nonsense");
    EXPECT_TRUE(readFile(path) == before);

    // With the bad rows gone, the same database object runs the upgrade again and succeeds, which
    // shows that the earlier failure was not remembered.
    raw("DROP TABLE rules");
    EXPECT_EQ(errorOf(globalRules()), "(no error)");
}

TEST_F(DatabaseFile, ANewerFileKeepsItsVersion) {
    // A temporary database writes the file and is destroyed at the end of the statement. The
    // fixture's own one is still unopened and meets version 3 on its first query.
    await(AppDatabase(home.paths, clock).profilesDao.saveProfile({.id = 1}));
    raw("PRAGMA user_version = 3");
    const QByteArray before = readFile(path);
    EXPECT_EQ(profiles().size(), 1);
    EXPECT_TRUE(readFile(path) == before);
}

TEST_F(DatabaseFile, ACorruptOrReadOnlyFileGivesAnErrorAndStaysAsItIs) {
    await(AppDatabase(home.paths, clock).profilesDao.saveProfile({.id = 1}));
    // Permissions do not stop root, but a write version that SQLite does not know makes a file read-only for all.
    const QByteArray readOnly = readFile(path).replace(18, 1, "\x03");
    // The same database object is used for both files, so a failed attempt must not stop it from
    // opening what lies there next.
    for (const auto& [bytes, error] : {std::pair(QByteArray(5000, 'x'), "not a database"), {readOnly, "readonly"}}) {
        writeFileCreating(path, bytes);
        EXPECT_THAT(errorOf(database.profilesDao.saveProfile({.id = 2})), HasText(error));
        EXPECT_TRUE(readFile(path) == bytes);
    }
    // The read-only file is the one left from the loop: reading works, and it holds just the first
    // profile.
    EXPECT_EQ(profiles().size(), 1);
}

TEST_F(DatabaseFile, AFullDiskFailsTheWholeWrite) {
    await(database.replaceCustomOverride(1, {{.id = 1, .name = "old"}}, {}));
    const QByteArray before = readFile(path);
    // The limit equals the present size, so the file can be rewritten but cannot grow. The content
    // below is as long as the whole file and therefore cannot fit.
    auto limit = limitFileSize(before.size());
    const QString failure =
        errorOf(database.replaceCustomOverride(1, {}, {{.id = 2, .content = QString(before.size(), 'x')}}));
    // Lifted before the checks, since the delete at the end has to write again.
    limit.cancel();

    EXPECT_THAT(failure, HasText("Database error"));
    EXPECT_TRUE(readFile(path) == before);
    // One deleted row proves that the old group came back with the failed replacement and that the
    // database still accepts writes.
    EXPECT_EQ(await(database.proxyGroupsDao.deleteProxyGroup(1, "old")), 1);
}

TEST_F(DatabaseFile, ClosingFinishesTheQueueAndIsFinal) {
    // Not awaited, so the save may still be queued when close is called; close has to finish it.
    spawn(database.profilesDao.saveProfile({.id = 1}));
    // Started just before closing, this watch must end silently, with neither a value nor an
    // error.
    const auto watch = database.profilesDao.profiles().watch()(
        {.onValue = [](const auto&) { ADD_FAILURE(); }, .onError = [](const auto&) { ADD_FAILURE(); }});
    await(database.close());
    EXPECT_THAT(raw("SELECT id FROM profiles"), ElementsAre("1"));

    // With the file removed, a save that reopened the database would create it anew, and the last
    // check would notice.
    deleteFileIfExists(path);
    EXPECT_EQ(errorOf(database.profilesDao.saveProfile({.id = 2})), "The database is closed");
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace veltora::test
