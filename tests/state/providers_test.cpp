/*
 * Checks what providers derive from state that the tests set by hand, and when their listeners
 * hear of a change. Two free tests call the resolving and sorting functions on plain values. The
 * others share one fixture, which creates the program before the test body and then follows the
 * same path: write to a source provider or call an action, move the fake clock if the reaction is
 * delayed, then read the derived provider. Delays are stepped to one millisecond before they end
 * and then over it. Work that ends outside the clock, such as writes and requests, is polled with
 * waitUntil.
 */
#include "state/actions/profiles_action.h"
#include "state/actions/proxies_action.h"
#include "state/actions/setting_actions.h"
#include "state/actions/setup_action.h"
#include "state/actions/store_action.h"
#include "state/layout.h"
#include "state/logs.h"
#include "state/navigation.h"
#include "state/network_state.h"
#include "state/page_state.h"
#include "state/profiles/custom_overwrite.h"
#include "state/profiles/profiles.h"
#include "state/proxies/groups.h"
#include "state/proxies/proxies_view.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/system_state.h"
#include "support/http/test_server.h"
#include "support/state/test_program.h"

namespace veltora::test {
namespace {

using enum GroupType;

// Builds a group whose members are all plain Socks5 nodes. The field hidden is set to false rather
// than left empty, because the two count differently in rule mode. The parameter now may be absent
// or an empty string, and the tests below use both.
Group group(const QString& name, GroupType type, const QStringList& members, std::optional<QString> now = {},
            std::optional<QString> testUrl = {}) {
    return {.type = type,
            .all = mapped(members, [](const QString& member) { return Proxy{member, "Socks5"}; }),
            .now = now,
            .hidden = false,
            .testUrl = testUrl,
            .name = name};
}

// Joins the names with spaces, so one comparison checks the content and the order of a list at
// once.
QString namesOf(const auto& records) {
    return mapped(records, [](const auto& record) { return record.name; }).join(' ');
}

TEST(Resolution, FollowsNestedGroupsAndStopsAtACycle) {
    // The core's node is B for Manual and Auto while the stored choice is A, so the result shows
    // which of the two won. Ping and Pong point at each other.
    const QList<Group> groups{group("Manual", Selector, {}, "B", "manual"),
                              group("Auto", URLTest, {}, "B", "auto"),
                              group("Idle", Fallback, {}, ""),
                              group("Blank", Selector, {}),
                              group("Outer", Selector, {}, "Idle", "outer"),
                              group("Ping", Selector, {}, "Pong"),
                              group("Pong", Selector, {}, "Ping")};
    const SelectedMap chosen{{"Manual", "A"}, {"Auto", "A"}, {"Idle", "A"}};
    // Manual takes the choice A, Auto keeps the core's B. Outer leads to Idle, whose node is
    // empty, so the choice A counts; Outer's own test URL is not in the result, because the URL
    // comes from the last group reached. Blank has neither node nor choice and stands for itself.
    // Ping goes to Pong and back, and the walk ends with the name it began with.
    const std::pair<QString, SelectedProxyState> cases[] = {{"", {}},
                                                            {"A", {"A", true}},
                                                            {"Manual", {"A", true, "manual"}},
                                                            {"Auto", {"B", true, "auto"}},
                                                            {"Outer", {"A", true}},
                                                            {"Blank", {"Blank", true}},
                                                            {"Ping", {"Ping", true}}};
    for (const auto& [name, state] : cases) {
        EXPECT_EQ(resolveSelectedProxy(name, groups, chosen), state);
    }
}

TEST(Resolution, OrdersMembersByLatencyOrName) {
    // The test URL of Auto has spaces around it while the latency is stored under the bare word,
    // so the lookup has to trim it. Without that, Auto could not come before b.
    const QList<Group> groups{group("Main", Selector, {"b", "B", "a1", "Auto", "running", "a", "z"}),
                              group("Auto", URLTest, {"b"}, "b", " own ")};
    // Besides real latencies there are a zero, two negative values and, for a1, no entry at all.
    const DelayMap delays{{"usual", {{"b", 120}, {"B", -1}, {"running", 0}, {"a", 35}, {"z", -2}}},
                          {"own", {{"b", 50}}}};
    const auto order = [&](ProxiesSortType type) {
        return namesOf(sortGroupNodes("usual", delays, groups, {}, type)[0].all);
    };
    // Measured nodes come first and rise: a 35, Auto 50 through its node b, b 120. Then follow a1
    // without a value, running with 0 and z with -2. B with -1 is last, although it stands before
    // z in the group.
    EXPECT_EQ(order(ProxiesSortType::delay), "a Auto b a1 running z B");
    // The comparison is case-sensitive, so capitals come before small letters.
    EXPECT_EQ(order(ProxiesSortType::name), "Auto B a a1 b running z");
    EXPECT_EQ(order(ProxiesSortType::none), "b B a1 Auto running a z");
}

class ProvidersTest : public testing::Test, protected TestProgram {
protected:
    // The container has to exist before a test body reads or sets its first provider.
    void SetUp() override { create(); }

    // Adds one to the count at each notification. The count is held by reference, so the provider
    // must not change any more once the counter is out of scope. A change made before this call is
    // not counted.
    template <class T>
    void countChanges(const Provider<T>& provider, int& count) {
        m_listeners.push_back(container().listen(provider, [&count] { ++count; }));
    }

private:
    // Keeps the subscriptions for the length of the test. As a member of the derived class it is
    // destroyed before the TestProgram base.
    std::vector<Subscription> m_listeners;
};

TEST_F(ProvidersTest, TheRunTimeStateStartsEmptyAndItsListsKeepOnlyTheirNewest) {
    EXPECT_EQ(read(currentPageLabelProvider), PageLabel::dashboard);
    EXPECT_EQ(read(coreStatusProvider), CoreStatus::connecting);
    EXPECT_EQ(read(checkIpNumProvider), 0);
    EXPECT_TRUE(read(isMobileViewProvider));
    EXPECT_FALSE(read(isStartProvider));
    EXPECT_EQ(read(trayTitleStateProvider).traffic, Traffic());

    container().set(checkIpNumProvider, 4);
    // The value returned is the one before the step: 4 comes back while the state is already 5.
    EXPECT_EQ(incrementCounter(container(), checkIpNumProvider), 4);
    EXPECT_EQ(read(checkIpNumProvider), 5);

    // Goes one past the limit of 1000, so exactly one request and one log entry, the oldest, must
    // drop out and "2" becomes the first. Traffic keeps 30 samples, which leaves 972 to 1001.
    for (int count = 1; count <= 1001; ++count) {
        appendToBoundedListState(container(), requestsProvider, TrackerInfo{.id = QString::number(count)});
        appendToBoundedListState(container(), logsProvider, Log{.payload = QString::number(count)});
        appendToBoundedListState(container(), trafficsProvider, Traffic{.up = count});
    }
    EXPECT_EQ(read(requestsProvider).items().size(), 1000);
    EXPECT_EQ(read(requestsProvider).items().first().id, "2");
    EXPECT_EQ(read(logsProvider).items().first().payload, "2");
    EXPECT_EQ(read(trafficsProvider).items().size(), 30);
    EXPECT_EQ(read(trafficsProvider).items().first().up, 972);
    // The tray title shows the newest sample, not the first one kept.
    EXPECT_EQ(read(trayTitleStateProvider).traffic.up, 1001);
}

TEST_F(ProvidersTest, TheModeAndTheSearchDecideWhichGroupsAreShown) {
    // An empty hidden flag is a third case beside true and false: such a group is shown in global
    // mode but not in rule mode.
    Group unflagged = group("Unflagged", Selector, {});
    unflagged.hidden.reset();
    container().set(groupsProvider,
                    {group("GLOBAL", Selector, {}), group("Asia", Selector, {"hk-01", "Tokyo", "Hong Kong HK"}),
                     group("Europe", Selector, {"Oslo"}), unflagged});
    // Rule mode comes last because the search below runs in the mode that the loop ends with. In
    // that mode GLOBAL is left out as well.
    for (const auto& [mode, names] : {std::pair(Mode::global, "GLOBAL Asia Europe Unflagged"),
                                      std::pair(Mode::direct, ""), std::pair(Mode::rule, "Asia Europe")}) {
        container().update(patchClashConfigProvider, [&](PatchClashConfig& settings) { settings.mode = mode; });
        EXPECT_EQ(namesOf(read(currentGroupsStateProvider)), names);
    }

    // The search ignores case, so "HK" also finds hk-01. Tokyo is dropped from Asia, and Europe
    // goes entirely because none of its members match.
    container().set(queryProvider(QueryTag::proxies), "HK");
    container().set(viewSizeProvider, {1000, 600});
    const ProxiesListState list = read(proxiesListStateProvider);
    EXPECT_EQ(namesOf(list.groups), "Asia");
    EXPECT_EQ(namesOf(list.groups[0].all), "hk-01 Hong Kong HK");
    EXPECT_EQ(list.columns, 4);
}

TEST_F(ProvidersTest, AnAutomaticGroupIsOnTheCoresNodeAndAManualOneOnTheUsersChoice) {
    Profile profile = newProfile();
    // Lost has a stored choice but no group, as happens when a group vanishes from a profile.
    profile.selectedMap = {{"Auto", "A"}, {"Manual", "A"}, {"Lost", "A"}};
    await(read(profilesActionProvider).setCurrentProfileIfNone(profile));
    container().set(groupsProvider, {group("Auto", URLTest, {"A", "B"}, "B"), group("Backup", Fallback, {"A"}, ""),
                                     group("Manual", Selector, {"A", "B"}, "B"), group("Open", Selector, {"B"}, "B")});
    // Auto follows the core even though the user once chose A. Backup gives the core's empty
    // string, which differs from the nullopt for Lost, where there is no group. Open has no choice
    // and falls back to the core's node.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"Auto", "B"}, {"Backup", ""}, {"Manual", "A"}, {"Open", "B"}, {"Lost", std::nullopt}};
    for (const auto& [name, node] : cases) {
        EXPECT_EQ(read(selectedProxyNameProvider(name)), node) << qPrintable(name);
    }
    // This provider answers from the stored choice alone, so it still has a name where the group
    // is missing.
    EXPECT_EQ(read(proxyNameProvider("Lost")), "A");
}

// The room is the view width less the rail width. With a rail of 80, a view of 639 leaves 559 and
// one profile column, 640 leaves 560 and two; 919 leaves 839 and still two, 920 leaves 840 and
// three. At a width of 1000, loose has one node column fewer than standard and tight one more. A
// room of zero, or below zero as with 50 less 80, still gives two node columns in the standard
// layout and one profile column.
TEST_F(ProvidersTest, TheColumnsFollowTheRoomThatTheRailLeaves) {
    using enum ProxiesLayout;
    // View width, rail width, layout, node columns, profile columns.
    const std::tuple<double, double, ProxiesLayout, int, int> cases[] = {
        {1000, 0, standard, 4, 3}, {1000, 0, loose, 3, 3},    {1000, 0, tight, 5, 3},    {300, 0, standard, 2, 1},
        {300, 0, loose, 1, 1},     {0, 0, standard, 2, 1},    {639, 80, standard, 3, 1}, {640, 80, tight, 4, 2},
        {919, 80, loose, 3, 2},    {920, 80, standard, 4, 3}, {50, 80, standard, 2, 1}};
    for (const auto& [view, rail, layout, nodeColumns, profileColumns] : cases) {
        container().set(viewSizeProvider, {view, 500});
        container().set(sideWidthProvider, rail);
        container().update(proxiesStyleSettingProvider, [&](ProxiesStyleProps& style) { style.layout = layout; });
        EXPECT_EQ(read(proxiesColumnsProvider), nodeColumns)
            << view << ' ' << rail << ' ' << qPrintable(nameOf(layout));
        EXPECT_EQ(read(profilesStateProvider).columns, profileColumns) << view << ' ' << rail;
    }
}

TEST_F(ProvidersTest, AReportedProviderReplacesOnlyOneThatIsKnown) {
    container().set(providersProvider, {ExternalProvider{.name = "a"}, ExternalProvider{.name = "b"}});
    // Providers are matched by name: a is replaced in its place, while the unknown c and the empty
    // report leave the list as it was.
    replaceExternalProvider(container(), ExternalProvider{.name = "a", .count = 7});
    replaceExternalProvider(container(), ExternalProvider{.name = "c"});
    replaceExternalProvider(container(), std::nullopt);
    const QList<ExternalProvider> providers = read(providersProvider);
    EXPECT_EQ(namesOf(providers), "a b");
    EXPECT_EQ(providers[0].count, 7);

    // An action without a stored key yields an entry that carries just the action, so callers get
    // a value either way.
    EXPECT_EQ(read(getHotKeyActionProvider(HotAction::tun)), HotKeyAction{HotAction::tun});
    const HotKeyAction bound{HotAction::tun, 0x7002c, {KeyboardModifier::alt}};
    // The wanted entry stands second, so the lookup must go by the action and not by position.
    container().set(hotKeyActionsProvider, {HotKeyAction{HotAction::start}, bound});
    EXPECT_EQ(read(getHotKeyActionProvider(HotAction::tun)), bound);
}

TEST_F(ProvidersTest, AChangeOfNodeOrLatencyReachesOnlyThoseWhoShowIt) {
    // The choice made further down is stored in the current profile, so there has to be one.
    await(read(profilesActionProvider).setCurrentProfileIfNone(newProfile()));
    // Sets the same two groups each time and varies just the node that Auto is on.
    const auto report = [&](const QString& now) {
        container().set(groupsProvider,
                        {group("Main", Selector, {"A", "Auto"}, "A"), group("Auto", URLTest, {"A", "B"}, now, "own")});
    };
    // Comes before the listeners, so that the first filling of the groups is not counted.
    report("A");
    int listChanges = 0;
    int delayChanges = 0;
    int mapChanges = 0;
    countChanges(proxiesTabStateProvider, listChanges);
    countChanges(delayProvider("Main", std::nullopt), delayChanges);
    countChanges(delayDataSourceProvider, mapChanges);

    // After these two steps Main leads to Auto and on to B, with the test URL "own". The tab list
    // shows neither, and B has no latency yet, so both counts stay at zero.
    report("B");
    read(profilesActionProvider).setProfileSelectedProxy("Main", "Auto");
    // The value for A belongs to a node that Main no longer leads to, and B's was measured with
    // another URL. The map itself changes once.
    mergeDelays(container(), {{"A", "own", 10}, {"B", "other", 20}});
    // Repeats a known value and adds an empty one for C. Neither counts as a change, so the map's
    // listeners stay quiet.
    mergeDelays(container(), {{"A", "own", 10}, {"C", "own", std::nullopt}});
    EXPECT_EQ(std::tuple(listChanges, delayChanges, mapChanges), std::tuple(0, 0, 1));

    // This is the node and the URL that Main resolves to, so the latency shows up there.
    mergeDelays(container(), {{"B", "own", 30}});
    EXPECT_EQ(read(delayProvider("Main", std::nullopt)), 30);
    // Goes one step down and stops at Auto, unlike the latency above, which follows the groups to
    // the end.
    EXPECT_EQ(read(selectedProxyNameProvider("Main")), "Auto");
    EXPECT_EQ(read(proxyDescProvider({"Auto", "URLTest"})), "URLTest(B)");
    // For a name that is not a group, the description is the bare type.
    EXPECT_EQ(read(proxyDescProvider({"Unknown", "Selector"})), "Selector");
}

TEST_F(ProvidersTest, TheGroupsAreFetchedAgainOnceTheirOrderMayHaveChangedAndSettled) {
    const LogRecorder log;
    // Counts entries whose whole payload equals this text, which stands for one fetch of the
    // groups.
    const auto refreshes = [&] {
        return std::ranges::count(log.entries, QString("[APP] updateGroups"), &Log::payload);
    };
    container().set(currentPageLabelProvider, PageLabel::proxies);
    // Each step restarts the wait of 600 ms. The last increment comes at 400 ms, so the fetch is
    // due at 1000 ms; a wait counted from the first increment would have ended within the 599 ms
    // below.
    for (int count = 0; count < 4; ++count) {
        clock.advance(100ms);
        incrementCounter(container(), sortNumProvider);
    }
    clock.advance(599ms);
    EXPECT_EQ(refreshes(), 0);
    clock.advance(1ms);
    EXPECT_EQ(refreshes(), 1);

    // Card type and layout change how the nodes look but not their order, so no fetch follows.
    container().update(proxiesStyleSettingProvider, [](ProxiesStyleProps& style) {
        style.cardType = ProxyCardType::min;
        style.layout = ProxiesLayout::tight;
    });
    clock.advance(600ms);
    EXPECT_EQ(refreshes(), 1);
    container().update(proxiesStyleSettingProvider,
                       [](ProxiesStyleProps& style) { style.sortType = ProxiesSortType::delay; });
    clock.advance(600ms);
    EXPECT_EQ(refreshes(), 2);
    // Leaving the page causes a fetch too, after the same wait.
    container().set(currentPageLabelProvider, PageLabel::dashboard);
    clock.advance(600ms);
    EXPECT_EQ(refreshes(), 3);
}

TEST_F(ProvidersTest, TheGlobalModeShowsTheGlobalGroupAndStoresTheProfileOnlyForAChange) {
    SetupAction& setup = read(setupActionProvider);
    // Without a profile the mode changes all the same, and no profile is made up to hold the group
    // name.
    setup.changeOutboundMode(Mode::global);
    EXPECT_EQ(read(patchClashConfigProvider).mode, Mode::global);
    EXPECT_TRUE(read(profilesProvider).isEmpty());

    await(read(profilesActionProvider).setCurrentProfileIfNone(newProfile()));
    int stored = 0;
    // Listens after the profile has been added, so that the adding is not counted.
    countChanges(profilesProvider, stored);
    setup.changeOutboundMode(Mode::rule);
    EXPECT_EQ(stored, 0);
    // The switch to global mode stores the group name. Repeating it, or setting the same name
    // through the other action, must not store again.
    setup.changeOutboundMode(Mode::global);
    EXPECT_EQ(read(currentProfileProvider)->currentGroupName, "GLOBAL");
    setup.changeOutboundMode(Mode::global);
    read(proxiesActionProvider).setCurrentGroupName("GLOBAL");
    EXPECT_EQ(stored, 1);
    // The database is written later than the provider, hence the polling. While the table is
    // empty, value(0) yields a default profile instead of failing.
    EXPECT_TRUE(
        waitUntil([&] { return await(database.profilesDao.profiles().get()).value(0).currentGroupName == "GLOBAL"; }));
}

TEST_F(ProvidersTest, EachMirrorOfTheSettingsHearsOnlyOfItsOwnInputs) {
    int live = 0;
    int tray = 0;
    int proxy = 0;
    countChanges(updateParamsProvider, live);
    countChanges(trayStateProvider, tray);
    countChanges(proxyStateProvider, proxy);

    // Neither an inner DNS field nor a geo address is an input of the three mirrors.
    container().update(patchClashConfigProvider, [](PatchClashConfig& settings) { settings.dns.ipv6 = true; });
    read(geoResourceActionProvider).setUrl(GeoResource::ASN, "https://geo.test");
    EXPECT_EQ(std::tuple(live, tray, proxy), std::tuple(0, 0, 0));
    container().update(patchClashConfigProvider, [](PatchClashConfig& settings) { ++settings.mixedPort; });
    container().update(networkSettingProvider,
                       [](NetworkProps& network) { network.routeMode = RouteMode::bypassPrivate; });
    read(systemActionProvider).toggleAutoLaunch();
    // Three changes lead to two, two and one notifications, so no mirror hears of all three.
    EXPECT_EQ(std::tuple(live, tray, proxy), std::tuple(2, 2, 1));
}

TEST_F(ProvidersTest, DeveloperModeOffersThePagesThatAreOfferedNowhereElse) {
    const auto labels = [&](const auto& provider) {
        return mapped(read(provider), [](const NavigationItem& item) { return nameOf(item.label); }).join(' ');
    };
    EXPECT_EQ(labels(currentNavigationItemsStateProvider), "dashboard plans account tools");
    EXPECT_EQ(labels(moreToolsSelectorStateProvider), "requests connections resources");
    container().update(appSettingProvider, [](AppSettingProps& settings) { settings.developerMode = true; });
    // Proxies and profiles are missing from the navigation checked above, so developer mode has to
    // offer them here, along with the logs.
    EXPECT_EQ(labels(moreToolsSelectorStateProvider), "proxies profiles requests connections resources logs");
    // ruleProvider has no value to start from here, and reading it throws.
    EXPECT_EQ(errorOf([&] { read(ruleProvider); }), "Initialization RuleProvider error");
}

TEST_F(ProvidersTest, ABurstOfChangesIsSavedOnceItHasSettledOrAtTheExit) {
    const auto stored = [&] { return configFromJson(await(preferences.readConfigMap())); };
    // The second change at 500 ms restarts the wait, so nothing is stored until 1100 ms, and then
    // both changes are written together.
    read(systemActionProvider).toggleAutoLaunch();
    clock.advance(500ms);
    container().set(overrideDnsProvider, true);
    clock.advance(599ms);
    EXPECT_EQ(stored(), Config());
    clock.advance(1ms);
    EXPECT_TRUE(waitUntil([&] { return stored() == read(configProvider); }));

    // The switch went on above. The first round turns it off and the flush stores that at once,
    // without the clock. The second turns it on again, but after stopSaving() the flush writes
    // nothing, so the stored value remains off.
    for (const bool isCleared : {false, true}) {
        read(systemActionProvider).toggleAutoLaunch();
        if (isCleared) {
            read(storeActionProvider).stopSaving();
        }
        await(read(storeActionProvider).flushPreferences());
        EXPECT_FALSE(stored().appSettingProps.autoLaunch);
    }
}

TEST_F(ProvidersTest, OnlyTheLatestCheckOfThePublicAddressCounts) {
    TestServer service;
    // Requests are held open until the test answers them, which lets two checks overlap.
    service.stall("/");
    installation.ipInfoServices = {service.url().toString()};
    // Notes the number of requests first, then lets the 300 ms delay pass and waits for a new one
    // to arrive. Returning earlier would let the next call replace a check that had not been sent.
    const auto askAgain = [&] {
        const qsizetype asked = service.requests.size();
        incrementCounter(container(), checkIpNumProvider);
        clock.advance(300ms);
        ASSERT_TRUE(waitUntil([&] { return service.requests.size() > asked; }));
    };
    container().set(initProvider, true);
    askAgain();
    askAgain();
    // Answers the second check and leaves the first one hanging. The two seconds that follow give
    // leftovers of the first the chance to overwrite the result, which must not happen.
    service.requests[1].answer({.body = R"({"ip":"203.0.113.7", "country_code":"NO"})"});
    ASSERT_TRUE(waitUntil([&] { return !read(networkDetectionProvider).isLoading; }));
    clock.advance(2s);
    EXPECT_EQ(read(networkDetectionProvider).ipInfo, (IpInfo{"203.0.113.7", "NO"}));

    container().set(runTimeProvider, 0);
    askAgain();
    service.requests[2].answer({.status = 500});
    // The failure arrives outside the fake clock. Advancing before its timer exists would not make
    // that timer fire.
    ASSERT_TRUE(waitUntil([&] { return clock.hasTimerIn(2s); }));
    // A failed check keeps loading for two seconds before it gives up, and then the earlier
    // address is gone too.
    EXPECT_TRUE(read(networkDetectionProvider).isLoading);
    clock.advance(2s);
    EXPECT_EQ(read(networkDetectionProvider), NetworkDetectionState{.isLoading = false});
}

TEST_F(ProvidersTest, ThePermissionIsAskedForOnlyWhenNeededAndTheNameReadOnceItIsGranted) {
    // The check answers that permission is lacking, and the request that follows ends as granted.
    wifiHost.answers = {{"checkPermission", 1}, {"requestPermission", 0}, {"getSsid", "Office"}};
    WifiStateRefresher& refresher = read(wifiStateRefresherProvider);
    await(refresher.refreshCurrentSsid());
    // While no network is excluded the name is not needed, so the refresh stops after the check
    // and does not ask the user.
    EXPECT_EQ(wifiHost.methods(), QStringList{"checkPermission"});

    container().set(excludeSSIDsProvider, {"Office"});
    await(refresher.refreshCurrentSsid());
    EXPECT_EQ(read(locationPermissionsProvider), WifiSsidPermission::granted);
    EXPECT_TRUE(read(suspendProvider));

    // The first update is still under way when the second begins. When it ends later it must not
    // bring back "Office", which would suspend again.
    auto overtaken = refresher.updateNetworkName(true);
    await(refresher.updateNetworkName(false));
    await(std::move(overtaken));
    EXPECT_FALSE(read(suspendProvider));
}

} // namespace
} // namespace veltora::test
