/*
 * Drives the data access objects against a real SQLite file and looks at the result from two
 * sides: through their own queries and through raw statements on a separate connection. The Dao
 * fixture adds short helpers for saving rules with links and for reading ids, and Watched collects
 * what a live query delivers. Many expectations depend on text positions such as "a0" and "Zz",
 * which sort by byte value, so capitals come before small letters.
 */
#include "database_fixture.h"

namespace veltora::test {
namespace {

using enum RuleScene;
using testing::ElementsAre;
using testing::IsEmpty;

/// What a watched query has delivered.
template <class T>
struct Watched {
    // Both callbacks capture this, so a Watched has to stay where it was constructed for as long
    // as the subscription is live.
    explicit Watched(const Query<T>& query)
        : subscription(query.watch()({.onValue = [this](T value) { values.append(value); },
                                      .onError = [this](const auto& failure) { error = errorText(failure); }})) {}

    // Passes over earlier deliveries and compares the latest one. The check for an empty list
    // keeps "nothing delivered yet" apart from a delivered empty result, which is what reaches({})
    // waits for.
    bool reaches(const T& value) {
        return waitUntil([&] { return !values.isEmpty() && values.last() == value; });
    }

    QList<T> values;
    QString error;
    // Declared last so that values and error exist before the first delivery can arrive and
    // outlive the subscription on destruction.
    Subscription subscription;
};

struct Dao : DatabaseFixture {
    // Saves a rule together with one link to it. Without a profile the link is global. Calling it
    // again with the same id and another profile or scene adds a second link to the same rule.
    void put(Id id, const QString& order, std::optional<Id> profileId = {}, std::optional<RuleScene> scene = {}) {
        await(rules.putRuleWithLink({.id = id, .ruleTarget = "A", .order = order}, profileId, scene));
    }

    static QList<Id> ids(const auto& query) {
        return mapped(await(query.get()), [](const auto& record) { return record.id; });
    }

    RulesDao& rules = database.rulesDao;
    ProxyGroupsDao& groups = database.proxyGroupsDao;
};

TEST_F(Dao, AProfileIsStoredInItsColumnForms) {
    // The values are picked to show what the columns keep: the id is 2^53 + 1, which a double
    // cannot hold, the date loses its 999 ms, 1500us becomes 1 ms, and the map keeps "z" before
    // "a".
    Profile profile{.id = 9007199254740993,
                    .label = "it's 节点",
                    .lastUpdateDate = QDateTime::fromMSecsSinceEpoch(1700000000999),
                    .autoUpdateDuration = 1500us,
                    .subscriptionInfo = SubscriptionInfo{.total = 5},
                    .selectedMap = {{"z", "1"}, {"a", "2"}},
                    .overwriteType = OverwriteType::script,
                    .scriptId = 4};
    await(database.profilesDao.saveProfile({.id = profile.id, .currentGroupName = "replaced", .order = 1}));
    // Saving under an existing id replaces the row whole, so neither the group name nor the order
    // of the first save remains.
    await(database.profilesDao.saveProfile(profile));
    EXPECT_THAT(raw("SELECT * FROM profiles"),
                ElementsAre(R"(9007199254740993|it's 节点|NULL||1700000000|script|4|1|)"
                            R"({"upload":0,"download":0,"total":5,"expire":0}|1|{"z":"1","a":"2"}|[]|NULL)"));

    // Brings the expected profile down to the stored precision, seconds for the date and
    // milliseconds for the duration, before comparing.
    profile.lastUpdateDate = QDateTime::fromSecsSinceEpoch(1700000000);
    profile.autoUpdateDuration = 1ms;
    EXPECT_THAT(profiles(), ElementsAre(profile));
}

TEST_F(Dao, EveryFieldOfAGroupAndAScriptSurvives) {
    const ProxyGroup group{5,       6,       "name", GroupType::LoadBalance,
                           {{"p"}}, {{"u"}}, 1,      true,
                           false,   "url",   2,      3,
                           "f",     "ef",    "et",   "204",
                           true,    false,   true,   false,
                           "icon",  "a0"};
    // The group's own profile id 5 wins over the argument 99, and its order "a0" is kept when no
    // order is passed.
    await(groups.saveProxyGroup(99, std::nullopt, group));
    EXPECT_THAT(raw("SELECT * FROM proxy_groups"),
                ElementsAre(R"(6|5|name|load-balance|["p"]|["u"]|url|1|2|3|1|0|f|ef|et|204|1|0|1|0|icon|a0)"));
    // The type is written as load-balance, but this other spelling must be readable too.
    raw("UPDATE proxy_groups SET type = 'LoadBalance'");
    EXPECT_THAT(await(groups.proxyGroupsOfProfile(5).get()), ElementsAre(group));

    const Script script{.id = 1, .label = "s", .lastUpdateTime = clock.now()};
    await(database.scriptsDao.saveScript(script));
    Watched scripts(database.scriptsDao.scripts());
    EXPECT_TRUE(scripts.reaches({script}));
    EXPECT_EQ(await(database.scriptsDao.deleteScript(1)), 1);
    EXPECT_TRUE(scripts.reaches({}));
}

TEST_F(Dao, ReorderingWritesOnlyPositions) {
    for (const Id id : {4, 3, 2, 1}) {
        await(database.profilesDao.saveProfile({.id = id, .label = "fresh"}));
    }
    // Id 77 has no row and must not gain one. The profiles left out, 1 and 4, follow the listed
    // ones by id, and the label "stale" is not written.
    await(database.profilesDao.reorderProfiles({{.id = 3, .label = "stale"}, {.id = 77}, {.id = 2}}));
    EXPECT_THAT(ids(database.profilesDao.profiles()), ElementsAre(3, 2, 1, 4));
    EXPECT_EQ(profiles().first().label, "fresh");
}

TEST_F(Dao, AWatcherHearsOnlyOfItsTablesAndNeverOfAStateThatIsOvertaken) {
    Watched watched(database.profilesDao.profiles());
    ASSERT_TRUE(watched.reaches({}));
    // Neither a write to the rule tables nor a delete that matches no row may cause a delivery.
    // The read that follows gives an unwanted one time to arrive.
    put(1, "a0");
    await(database.profilesDao.deleteProfile(404));
    profiles();
    EXPECT_EQ(watched.values.size(), 1);

    await(database.profilesDao.saveProfile({.id = 1, .label = "first"}));
    // From here exactly one delivery is allowed. If "first" has not been delivered yet, it must be
    // skipped, since a late arrival before "second" would make the count rise by two.
    const qsizetype heard = watched.values.size();
    spawn(database.profilesDao.saveProfile({.id = 1, .label = "second"}));
    ASSERT_TRUE(watched.reaches({{.id = 1, .label = "second"}}));
    EXPECT_EQ(watched.values.size(), heard + 1);

    spawn(database.profilesDao.deleteProfile(1));
    // Cancelled while the delete is still under way; its result must not reach the watcher, even
    // after pending events have run.
    watched.subscription.cancel();
    profiles();
    processPendingEvents();
    EXPECT_EQ(watched.values.size(), heard + 1);
}

TEST_F(Dao, ADamagedRowFailsItsQueryUntilItIsMended) {
    for (const char* damage :
         {"overwrite_type = 'x'", "selected_map = '{\"a\":1}'", "unfold_set = '['", "last_update_date = 'soon'"}) {
        await(database.profilesDao.saveProfile({.id = 1}));
        raw(QString("UPDATE profiles SET ") + damage);
        // Created after the damage, so its first outcome is the error, which must name table and
        // column, such as profiles.overwrite_type.
        Watched watched(database.profilesDao.profiles());
        ASSERT_TRUE(waitUntil([&] { return !watched.error.isEmpty(); }));
        EXPECT_THAT(watched.error, HasText("profiles." + QString(damage).section(' ', 0, 0)));

        // An error does not end the watch: saving the row again makes the same watcher deliver the
        // mended value.
        await(database.profilesDao.saveProfile({.id = 1}));
        EXPECT_TRUE(watched.reaches({{.id = 1}}));
    }
}

TEST_F(Dao, RuleListsFollowTheirLinks) {
    put(1, "a0");
    put(2, "Zz");
    put(3, "a1", std::nullopt, added);
    put(4, "aa", 7, added);
    put(5, "aZ", 7, added);
    put(6, "a0", 7, custom);
    put(7, "a0", 8, added);
    await(rules.putDisabledLink(7, 1));

    // Global links are listed whatever their scene, by position: "Zz", "a0", "a1" for rules 2, 1,
    // 3.
    EXPECT_THAT(ids(rules.rulesOfProfileScene()), ElementsAre(2, 1, 3));
    EXPECT_THAT(ids(rules.rulesOfProfileScene(7, added)), ElementsAre(5, 4));
    EXPECT_THAT(await(rules.disabledRuleIds(7).get()), ElementsAre(1));
    // Global rules come before the profile's own, and each part runs from the highest position to
    // the lowest: "a1", "Zz", then "aa", "aZ". Rule 1 is missing because profile 7 disables it;
    // profile 8 still sees it.
    EXPECT_THAT(ids(rules.effectiveAddedRules(7)), ElementsAre(3, 2, 4, 5));
    EXPECT_THAT(ids(rules.effectiveAddedRules(8)), ElementsAre(3, 1, 2, 7));

    EXPECT_EQ(await(rules.setLinkOrder(std::nullopt, 1, std::nullopt, "b00")), 1);
    // Rule 4 is linked to profile 7 under added, not custom, so no link matches and the count is
    // 0.
    EXPECT_EQ(await(rules.setLinkOrder(7, 4, custom, "b00")), 0);
    EXPECT_TRUE(await(rules.deleteDisabledLink(7, 1)));
    EXPECT_FALSE(await(rules.deleteDisabledLink(7, 1)));
    // The order belongs to the link and is copied into the rule on reading. At "b00" rule 1 now
    // sorts highest and comes first.
    EXPECT_EQ(await(rules.effectiveAddedRules(7).get()).first(), (Rule{.id = 1, .ruleTarget = "A", .order = "b00"}));
}

TEST_F(Dao, DeletingLeavesNothingBehind) {
    // This is 2^53 + 1. Together with large - 1 it makes two ids that would become one if either
    // passed through a double.
    constexpr Id large = 9007199254740993;
    await(database.profilesDao.saveProfile({.id = 7}));
    await(database.replaceCustomOverride(7, {{.id = 1}}, {{.id = 2}}));
    await(database.replaceCustomOverride(8, {{.id = 2}}, {{.id = 3}}));
    put(large, "a0");
    put(large - 1, "a1");
    await(rules.putDisabledLink(7, large - 1));
    await(rules.putDisabledLink(8, large));
    Watched ruleCount(rules.customRulesCount(7));
    Watched groupCount(groups.proxyGroupsCount(7));
    ASSERT_TRUE(ruleCount.reaches(1) && groupCount.reaches(1));

    // Takes along group 1, custom rule 2 and the disabling link to large - 1. That rule itself
    // stays, because its global link does not depend on the profile.
    await(database.profilesDao.deleteProfile(7));
    await(rules.deleteRules({large}));
    await(rules.deleteRules({}));
    EXPECT_TRUE(ruleCount.reaches(0) && groupCount.reaches(0));
    EXPECT_THAT(profiles(), IsEmpty());
    EXPECT_THAT(raw("SELECT id FROM rules"), ElementsAre("3", "9007199254740992"));
    // A link's key joins profile, rule and scene; for a global link without a scene it is the rule
    // id alone.
    EXPECT_THAT(raw("SELECT id FROM profile_rule_mapping ORDER BY id"), ElementsAre("8_3_custom", "9007199254740992"));
    EXPECT_THAT(raw("SELECT id FROM proxy_groups"), ElementsAre("2"));
}

TEST_F(Dao, ReplacingKeepsTheGivenOrderAndSparesOtherLists) {
    put(1, "a0", 7, custom);
    put(2, "a1", 7, custom);
    // A second link for rule 2. It keeps the rule alive when the custom list is replaced, while
    // rule 1, without another link, goes.
    put(2, "a0", 7, added);
    QList<Rule> many;
    // Ids descend, so the given order differs from id order. The 39,990 rules also exceed the
    // 32,766 bound values that SQLite allows in one statement by default.
    for (Id id = 40'000; id > 10; --id) {
        many.append({.id = id});
    }
    await(rules.replaceCustomRules(7, many));
    EXPECT_TRUE(ids(rules.customRulesOfProfile(7)) == mapped(many, &Rule::id));
    await(rules.deleteRules(mapped(many, &Rule::id)));
    EXPECT_THAT(raw("SELECT id FROM rules"), ElementsAre("2"));

    await(groups.saveProxyGroup(7, "a0", {.id = 1}));
    // Both groups are filed under profile 7 in the given order, whatever profile or position they
    // carry. Group 5 at "a0V" then falls between them, and group 2, saved without a position,
    // lands last.
    await(groups.replaceProxyGroups(7, {{.id = 9}, {.profileId = 8, .id = 3, .order = "A"}}));
    await(groups.saveProxyGroup(7, std::nullopt, {.id = 2}));
    await(groups.saveProxyGroup(7, "a0V", {.id = 5}));
    EXPECT_THAT(ids(groups.proxyGroupsOfProfile(7)), ElementsAre(9, 5, 3, 2));
}

TEST_F(Dao, RenamingAGroupReachesItsProfilesMembersAndCustomRulesOnly) {
    // The quote and backslash need escaping in the stored JSON. The member x"A is there because
    // its stored form contains the text "A" with both quotes, so a plain text replacement would
    // change it wrongly.
    const QString odd = R"(a"b\)";
    await(groups.saveProxyGroup(7, "a0", {.id = 1, .proxies = {{"A", "AB", "x\"A"}}}));
    await(groups.saveProxyGroup(7, "a1", {.id = 2}));
    await(groups.saveProxyGroup(8, "a0", {.id = 3, .proxies = {{"A"}}}));
    // The new name comes before the old one, here and in renameRuleTargets.
    await(groups.renameGroupInProxyLists(7, odd, "A"));
    EXPECT_EQ(await(groups.proxyGroupsOfProfile(7).get()).first().proxies, (QStringList{odd, "AB", "x\"A"}));
    await(groups.renameGroupInProxyLists(7, "B", odd));
    EXPECT_THAT(raw("SELECT proxies FROM proxy_groups"), ElementsAre(R"(["B","AB","x\"A"])", "NULL", R"(["A"])"));

    put(1, "a0", 7, custom);
    put(2, "a0", 7, added);
    put(3, "a0", 8, custom);
    put(4, "a0");
    await(rules.renameRuleTargets(7, "B", "A"));
    EXPECT_THAT(raw("SELECT rule_target FROM rules ORDER BY id"), ElementsAre("B", "A", "A", "A"));
}

TEST_F(Dao, IconRecordsKeepTheNewestThousand) {
    IconRecordsDao& icons = database.iconRecordsDao;
    EXPECT_THAT(await(icons.searchIconRecords("")), IsEmpty());
    // Fills the table to its limit, with icon1 the oldest and icon1000 the newest.
    raw("WITH n(i) AS (VALUES (1) UNION SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO icon_records SELECT 'icon' || i, i FROM n");

    // A known url gives false and keeps its old time, whereas the next call renews icon1. That
    // leaves icon2 the oldest, so it is the one dropped when a new url makes 1001.
    EXPECT_FALSE(await(icons.recordIconUrl("icon2")));
    await(icons.insertIconRecordAndPrune("icon1"));
    clock.advance(5ms);
    EXPECT_TRUE(await(icons.recordIconUrl("it's new")));

    const QStringList urls = mapped(await(icons.searchIconRecords("")), &IconRecord::url);
    EXPECT_EQ(urls.size(), 1000);
    EXPECT_THAT(urls.first(3), ElementsAre("it's new", "icon1", "icon1000"));
    EXPECT_EQ(urls.last(), "icon3");
    // The search ignores case and takes the quote as ordinary text.
    EXPECT_THAT(await(icons.searchIconRecords("'S N")),
                ElementsAre(IconRecord{"it's new", clock.now().toMSecsSinceEpoch()}));
}

} // namespace
} // namespace veltora::test
