// The whole way from a profile to traffic, proved by where real requests come out.
#include "base/files.h"
#include "state/actions/profiles_action.h"
#include "state/actions/proxies_action.h"
#include "state/actions/setup_action.h"
#include "state/profiles/custom_overwrite.h"
#include "state/profiles/profiles.h"
#include "state/proxies/groups.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "support/http/test_server.h"
#include "support/state/test_program.h"

namespace veltora::test {
namespace {

// Gives each upstream proxy an address of its own, so that exitAddress() tells which one a request
// came out of.
class RoutingTest : public testing::Test, protected TestProgram {
protected:
    // Tokyo is listed first in the group, so it carries the traffic until something else is
    // chosen.
    QString yaml() const {
        return QString("proxies: [%1, %2]\n"
                       "proxy-groups: [{name: Main, type: select, proxies: [Tokyo, Oslo]}]\n"
                       "rules: ['MATCH,Main']\n")
            .arg(tokyo.node("Tokyo"), oslo.node("Oslo"));
    }

    // Does both halves of a tap on a node: the first call stores the choice in the profile, where
    // a later start finds it, and the second switches the running core.
    void choose(const QString& node) {
        read(profilesActionProvider).setProfileSelectedProxy("Main", node);
        await(read(proxiesActionProvider).changeProxySelection("Main", node));
    }

    // With rethrow set, a failed apply reaches the test as an error.
    void apply() { await(read(setupActionProvider).applyProfile({.rethrow = true})); }

    // The spaces around the host and the quoting characters in the password are deliberate input:
    // the chain works only if the host is trimmed and the password reaches the exit unchanged.
    void enableChain() {
        container().update(networkSettingProvider, [&](NetworkProps& network) {
            network.chainProxy = {true, "socks5", " 127.0.0.1 ", exit.port(), "user", "p@ss: #1"};
        });
        apply();
    }

    UpstreamProxy tokyo{UpstreamProxy::Kind::socks5, "127.0.0.2"};
    UpstreamProxy oslo{UpstreamProxy::Kind::socks5, "127.0.0.3"};
    // The password must equal the one in enableChain().
    UpstreamProxy exit{UpstreamProxy::Kind::socks5, "127.0.0.4", "p@ss: #1"};
};

TEST_F(RoutingTest, ASubscriptionIsRunAndTheChosenNodeCarriesTheTrafficAlsoAfterARestart) {
    TestServer provider;
    provider.answer("/sub", {.body = yaml().toUtf8()});
    start();
    await(
        read(profilesActionProvider).importSubscriptionUrl({.url = provider.url("/sub").toString(), .label = "Site"}));
    EXPECT_EQ(exitAddress(), "127.0.0.2");
    EXPECT_EQ(mapped(read(currentGroupsStateProvider), &Group::name), QStringList{"Main"});

    // Recording begins after the import, whose own setup would otherwise be found in the log.
    const LogRecorder log;
    choose("Oslo");
    EXPECT_EQ(exitAddress(), "127.0.0.3");
    EXPECT_FALSE(log.text().contains("setup ===>")) << "a node tap must not reload the core";
    // Two calls of exitAddress() have been made so far, and each shows up as one request.
    EXPECT_TRUE(waitUntil([&] { return read(requestsProvider).items().size() == 2; }));

    // Carries the settings over by hand, as a restart would load them. The chosen node comes back
    // with the profile.
    config = read(configProvider);
    start();
    EXPECT_EQ(exitAddress(), "127.0.0.3");
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(RoutingTest, TheChainRunsFromTheDeviceThroughTheChosenNodeToTheExit) {
    start();
    addProfile(yaml());
    choose("Oslo");
    enableChain();
    EXPECT_EQ(exitAddress(), "127.0.0.4");
    // The exit address alone would also fit a direct way to the exit; the client that the exit saw
    // proves that Oslo lies in between.
    EXPECT_TRUE(exit.sawClient("127.0.0.3"));

    // The chain is not applied again here, so it has to follow the choice of node by itself.
    choose("Tokyo");
    EXPECT_EQ(exitAddress(), "127.0.0.4");
    EXPECT_TRUE(exit.sawClient("127.0.0.2"));
    // The exit must not appear among the nodes that the user can choose.
    EXPECT_EQ(mapped(read(currentGroupsStateProvider).at(0).all, &Proxy::name), (QStringList{"Tokyo", "Oslo"}));

    container().update(networkSettingProvider, [](NetworkProps& network) { network.chainProxy.enabled = false; });
    apply();
    EXPECT_EQ(exitAddress(), "127.0.0.2");
}

TEST_F(RoutingTest, AProtectedProfileIsRunAndChainedWithoutEverBeingDecodedByUs) {
    // Gives the program and the environment the same prefix, and does so before start(), so that a
    // process launched there inherits it.
    qputenv("VELTORA_SANDBOX_PROTECTED_PREFIX", installation.protectedPrefix = "SEALED:");
    start();
    addProfile("SEALED:" + yaml().toUtf8().toBase64(QByteArray::Base64UrlEncoding));
    EXPECT_EQ(exitAddress(), "127.0.0.2");

    enableChain();
    choose("Oslo");
    EXPECT_EQ(exitAddress(), "127.0.0.4");
    EXPECT_TRUE(exit.sawClient("127.0.0.3"));
    // The file written for the core still holds the encoded text, as no node name can be read in
    // it.
    EXPECT_FALSE(readFile(home.paths.coreConfigPath()).contains("Tokyo"));
    // The environment belongs to the whole test process and would reach the tests that run later.
    qunsetenv("VELTORA_SANDBOX_PROTECTED_PREFIX");
}

TEST_F(RoutingTest, RulesGroupsAndTheModeReachTheCore) {
    start();
    Profile profile = addProfile(yaml());
    // The profile's own MATCH rule would lead to Tokyo. Coming out at Oslo shows that the added
    // rule is tried before it.
    await(database.rulesDao.putRuleWithLink(parseRuleLine("IP-CIDR,127.0.0.0/8,Oslo")));
    apply();
    EXPECT_EQ(exitAddress(), "127.0.0.3");

    // Once the type is custom, this group and rule take the place of the profile's. The rule for
    // Oslo added above no longer applies either, so the traffic is back at Tokyo.
    await(database.replaceCustomOverride(profile.id, {{.id = 1, .name = "Own", .proxies = QStringList{"Tokyo"}}},
                                         {parseRuleLine("MATCH,Own")}));
    profile.overwriteType = OverwriteType::custom;
    await(saveProfile(container(), profile));
    apply();
    EXPECT_EQ(exitAddress(), "127.0.0.2");

    // Holds a subscription while the value is polled. The targets name the group Own but not Main,
    // which the override has replaced.
    const auto targets = container().listen(customOverwriteDateProvider(profile.id), [] {});
    EXPECT_TRUE(waitUntil([&] {
        return read(customOverwriteDateProvider(profile.id)).ruleTargets ==
               QStringList{"DIRECT", "REJECT", "Tokyo", "Oslo", "Own"};
    }));
    EXPECT_TRUE(read(customOverwriteGroupIsValidProvider(profile.id, {.proxies = QStringList{"Own", "Oslo"}})));
    // Oslo is a node and not a provider, so it is not valid under use.
    EXPECT_FALSE(read(customOverwriteGroupIsValidProvider(profile.id, {.use = QStringList{"Oslo"}})));

    read(setupActionProvider).changeOutboundMode(Mode::direct);
    // The change of mode takes effect after a delay, and then requests leave from the device
    // itself.
    clock.advance(600ms);
    EXPECT_TRUE(waitUntil([&] { return exitAddress() == "127.0.0.1"; }));
}

TEST_F(RoutingTest, AScriptShapesTheConfigurationAndItsFailureLeavesTheOldOneRunning) {
    start();
    Profile profile = addProfile(yaml());
    await(database.scriptsDao.saveScript({.id = 9, .label = "Script", .lastUpdateTime = clock.now()}));
    profile.overwriteType = OverwriteType::script;
    profile.scriptId = 9;
    await(saveProfile(container(), profile));

    // The database row holds only the script's label and times; its code is read from this file,
    // which must exist before apply().
    writeFileCreating(home.paths.scriptFilePath(9), "const main = config => ({...config, rules: ['MATCH,Oslo']})");
    apply();
    EXPECT_EQ(exitAddress(), "127.0.0.3");

    // One script throws by itself, the other returns a configuration whose rule names an unknown
    // target. In both cases the reason reaches the caller and Oslo goes on serving.
    for (const auto& [script, error] :
         {std::pair("function main() { throw new Error('my own words') }", "my own words"),
          std::pair("const main = c => ({...c, rules: ['MATCH,Nowhere']})", "Nowhere")}) {
        writeFileCreating(home.paths.scriptFilePath(9), script);
        EXPECT_THAT(errorOf([&] { apply(); }), HasText(error));
        EXPECT_EQ(exitAddress(), "127.0.0.3");
    }
}

TEST_F(RoutingTest, AnotherCurrentProfileIsAppliedAndDeletingTheLastOneStops) {
    start();
    const Profile first = addProfile(yaml());
    // The text replaced occurs only in the group's member list, so both nodes stay defined and
    // just the choice shrinks to Oslo.
    const Profile second = addProfile(yaml().replace("[Tokyo, Oslo]", "[Oslo]"));
    await(read(setupActionProvider).updateRunState(true));
    // A latency and a cached file are planted so that the deletion has something to clear.
    mergeDelays(container(), {{"Tokyo", "url", 5}});
    writeFileCreating(home.paths.providersDirectoryPath(first.id) + "/proxies/cached", "nodes");
    EXPECT_EQ(exitAddress(), "127.0.0.2");

    await(read(profilesActionProvider).deleteProfile(first.id));
    // The next profile is applied as a reaction to the deletion and not within the awaited call,
    // so it needs a wait of its own.
    waitForApplies();
    EXPECT_EQ(exitAddress(), "127.0.0.3");
    EXPECT_TRUE(read(delayDataSourceProvider).isEmpty());
    EXPECT_FALSE(QFile::exists(home.paths.profileFilePath(first.id)));
    EXPECT_FALSE(QFile::exists(home.paths.providersDirectoryPath(first.id)));

    await(read(profilesActionProvider).deleteProfile(second.id));
    EXPECT_FALSE(read(isStartProvider));
    EXPECT_EQ(read(currentProfileIdProvider), std::nullopt);
}

} // namespace
} // namespace veltora::test
