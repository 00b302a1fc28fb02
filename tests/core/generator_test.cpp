#include "core/config/chain_proxy.h"
#include "core/config/closed_keys.h"
#include "generator_fixture.h"

namespace veltora::test {
namespace {

using testing::ElementsAre;
using testing::Not;
using enum UpstreamProxy::Kind;

QList<Rule> rulesOf(const QStringList& lines) {
    return mapped(lines, [](const QString& line) { return parseRuleLine(line); });
}

TEST_F(Generator, LaysTheSettingsOverTheProfileAndKeepsTheRest) {
    params.settings.hosts = {{"a.test", "1.1.1.1, 2.2.2.2;3.3.3.3"}, {"b.test", "4.4.4.4,"}};
    // An empty address overrides nothing, so the profile's own geosite entry survives beside this
    // geoip.
    params.settings.geoXUrl = {{GeoResource::GEOIP, "https://g.test/ip"}, {GeoResource::GEOSITE, ""}};
    generate("zebra: {b: '0123', a: [1]}\nmixed-port: 1\nipv6: false\ntun: {mtu: 1400, enable: true}\n"
             "hosts: {own.test: 9.9.9.9, b.test: 8.8.8.8}\ngeox-url: {geosite: 'https://own.test/'}");

    EXPECT_THAT(keysOf(config).first(4), ElementsAre("zebra", "mixed-port", "ipv6", "tun"));
    EXPECT_EQ(at("/zebra"), R"({"b":"0123","a":[1]})");
    EXPECT_EQ(at("/mixed-port") + at("/ipv6"), QString::number(port) + "true");
    // The tun section is replaced rather than merged, so the profile's mtu is gone and at() gives
    // "(missing)" for it. The three results are joined into one string.
    EXPECT_EQ(at("/tun/mtu") + at("/tun/enable") + at("/tun/device"), "(missing)falseveltora");
    EXPECT_EQ(at("/hosts"), R"({"own.test":"9.9.9.9","b.test":"4.4.4.4","a.test":["1.1.1.1","2.2.2.2","3.3.3.3"]})");
    EXPECT_EQ(at("/geox-url"), R"({"geosite":"https://own.test/","geoip":"https://g.test/ip"})");
    EXPECT_EQ(at("/global-ua"), "veltonet");

    // Equal input must hash alike. This call leaves `generated` as it was, so the same hash serves
    // for the comparison after ipv6 changes.
    EXPECT_EQ(generateCoreConfig(params).hash, generated.hash);
    params.settings.ipv6 = false;
    EXPECT_NE(generateCoreConfig(params).hash, generated.hash);
}

TEST_F(Generator, TheTunnelIsTheUsersSettingsWhole) {
    params.settings.tun = {.enable = true, .device = "utun9", .dnsHijack = {}, .routeAddress = {"1.0.0.0/8"}};
    MarkedProfile marked;
    json::object tun;
    for (const char* key : {"auto-redirect",
                            "auto-redirect-input-mark",
                            "auto-redirect-output-mark",
                            "route-address-set",
                            "route-exclude-address-set",
                            "iproute2-table-index",
                            "iproute2-rule-index",
                            "include-uid",
                            "exclude-uid",
                            "include-interface",
                            "route-exclude-address",
                            "strict-route",
                            "dns-mode",
                            "file-descriptor",
                            "mtu",
                            "enable",
                            "device",
                            "stack",
                            "dns-hijack",
                            "route-address",
                            "auto-route"}) {
        marked.spell(tun, key);
    }
    // The section's own name is spelled in each way too, so a marked key could leak through either
    // level.
    for (const QString& spelling : spellingsOf("tun")) {
        marked.profile[spelling.toStdString()] = tun;
    }
    generate(marked);
    // Comparing the whole section also catches an added key that bears no mark.
    EXPECT_EQ(at("/tun"), jsonText(writeRecord(params.settings.tun)));
    EXPECT_THAT(generated.leftOut, ElementsAre("Left out of the core's configuration: the profile's tun section, since "
                                               "the user's settings decide what the tunnel carries and changes"));
}

TEST_F(Generator, ChoosesTheDnsSection) {
    params.settings.dns = {.nameserverPolicy = {{"a.test", "one two"}}, .nameserver = {"ours"}};
    const QString own = "dns: {enable: true, nameserver: [theirs]}";
    const struct {
        QString profile;
        bool overrideDns, appendSystemDns;
        const char* servers;
    } cases[] = {{own, false, false, R"(["theirs"])"},
                 {own, false, true, R"(["theirs","system://"])"},
                 {own, true, false, R"(["ours"])"},
                 {"dns: {enable: true}", false, true, R"(["system://"])"},
                 {"dns: {enable: false, nameserver: [theirs]}", false, false, R"(["ours","system://"])"},
                 {"", true, true, R"(["ours","system://"])"}};
    for (const auto& row : cases) {
        params.overrideDns = row.overrideDns;
        params.appendSystemDns = row.appendSystemDns;
        generate(row.profile);
        EXPECT_EQ(at("/dns/nameserver"), row.servers) << row.profile.toStdString();
    }
    EXPECT_EQ(at("/dns/nameserver-policy"), R"({"a.test":["one","two"]})");
}

TEST_F(Generator, AddedRulesGoFirstAndCustomOnesReplace) {
    params.addedRules = rulesOf({"DOMAIN,a.test,match", "DOMAIN,b.test,REJECT"});
    // An added rule aimed at `match` takes the target of the profile's last MATCH rule that has
    // one. "MATCH," names nothing, so the rule before it gives "Last", trimmed for the added rule
    // while the profile's line keeps its space.
    generate("rules: ['MATCH,First', 'MATCH, Last', 'MATCH,']");
    EXPECT_THAT(rules(),
                ElementsAre("DOMAIN,a.test,Last", "DOMAIN,b.test,REJECT", "MATCH,First", "MATCH, Last", "MATCH,"));
    generate("");
    EXPECT_THAT(rules(), ElementsAre("DOMAIN,a.test,match", "DOMAIN,b.test,REJECT"));

    // Custom rules replace the profile's and the added ones alike: addedRules is still set from
    // above, yet none of it appears.
    params.rules = rulesOf({"MATCH,Mine"});
    params.proxyGroups = {
        {.profileId = 7, .id = 8, .name = "Mine", .proxies = {{"DIRECT"}}, .lazy = false, .order = "a0"}};
    generate("rules: ['MATCH,Theirs']\nproxy-groups: [{name: Theirs}]");
    EXPECT_THAT(rules(), ElementsAre("MATCH,Mine"));
    EXPECT_EQ(at("/proxy-groups"), R"([{"name":"Mine","type":"select","proxies":["DIRECT"],"lazy":false}])");
}

TEST_F(Generator, AProtectedProfileGetsTheSettingsAsTheGeneratorWritesThem) {
    params.settings.hosts = {{"a.test", "1.1.1.1, 2.2.2.2"}, {"b.test", "3.3.3.3"}};
    params.settings.geoXUrl = {{GeoResource::GEOIP, " https://g.test/ip "}, {GeoResource::MMDB, ""}};
    params.settings.dns.nameserverPolicy = {{"c.test", "one;two"}};
    params.settings.tun.routeAddress = {"10.0.0.0/8"};
    params.settings.externalController = ExternalControllerStatus::open;
    params.settings.globalUa = std::nullopt;
    // The program cannot tell whether a protected profile has a resolver or a tunnel of its own.
    generate("dns: {enable: false, nameserver: [theirs]}\ntun: {mtu: 1400, auto-redirect: true}");
    const json::object overlay = protectedOverlay(params.settings);

    QStringList settingsKeys = keysOf(writeRecord(params.settings));
    EXPECT_THAT(keysOf(overlay), testing::IsSupersetOf(settingsKeys));
    for (const auto& [key, ours] : overlay) {
        // An entry with a section closes a key inside that section, so it must not exempt a
        // top-level key of the same name.
        const bool isClosed = std::ranges::any_of(
            closedKeys(), [&](const ClosedKey& entry) { return entry.key == key && entry.section.empty(); });
        if (isClosed) {
            EXPECT_FALSE(config.contains(key)) << key;
        } else if (key != "ntp") {
            EXPECT_EQ(jsonText(ours), jsonText(member(config, key))) << key;
        }
    }
    EXPECT_EQ(jsonText(overlay.at("ntp")), R"({"write-to-system":false})");
}

struct ChainedGenerator : Generator {
    ChainedGenerator() { params.chainProxy = {.enabled = true, .server = " 127.0.0.1 ", .port = 1080}; }
};

TEST_F(ChainedGenerator, SurvivesSectionsOfTheWrongType) {
    params.addedRules = rulesOf({"DOMAIN,a.test,MATCH"});
    // The generator must get past each misfit without throwing, and a number used as a group's
    // name is read as text.
    generate("dns: 1\ntun: x\nhosts: []\nproxies: {}\nproxy-providers: {a: 1}\nrule-providers: []\nlisteners: [1]\n"
             "sub-rules: {a: 1}\nrules: [1, {}, '', ',']\nproxy-groups: [1, {}, {name: 2024, proxies: 3}]");
    EXPECT_EQ(generated.chainGroupName, "2024");
    params.profile = nullptr;
    EXPECT_THAT(generateCoreConfig(params).yaml, HasText("mixed-port"));
}

TEST_F(ChainedGenerator, FindsTheGroupAndItsNode) {
    const QString profile = "proxy-groups: [{name: GLOBAL}, {name: Secret, hidden: true},"
                            " {name: Main, proxies: [DIRECT, A, B]}, {name: Drawn, use: [p]}]";
    using Text = std::optional<QString>;
    // With no usable preference the first group that is neither GLOBAL nor hidden is taken, here
    // Main; Secret is hidden and Gone does not exist. The node is the saved choice if the group
    // lists it, otherwise its first member other than DIRECT, so A. Drawn gets its members from a
    // provider: without a saved choice there is no node, and a saved one is accepted although the
    // profile cannot confirm it.
    const struct {
        Text preferred;
        SelectedMap choices;
        Text group, node;
    } cases[] = {{{}, {}, "Main", "A"},
                 {"Secret", {{"Main", "B"}}, "Main", "B"},
                 {"Gone", {{"Main", "Gone"}}, "Main", "A"},
                 {"Drawn", {}, "Drawn", {}},
                 {"Drawn", {{"Drawn", "Provided"}}, "Drawn", "Provided"}};
    for (const auto& row : cases) {
        params.currentGroupName = row.preferred;
        params.selectedMap = row.choices;
        generate(profile);
        EXPECT_EQ(generated.chainGroupName, row.group);
        EXPECT_EQ(generated.chainNodeName, row.node);
        // The node is also recorded as the hop group's choice; without a node there must be no
        // entry.
        EXPECT_EQ(generated.selectedMap.find(chainHopName), row.node);
    }

    generate("proxy-groups: [{name: Secret, hidden: true}]");
    EXPECT_THAT(generated.yaml, Not(HasText("__VELTO")));
    params.chainProxy.server = " ";
    // The blank server turns the chain off although `enabled` is still true. A saved GLOBAL choice
    // that names the exit would then point at nothing, so it becomes Drawn, which currentGroupName
    // still holds from the last row.
    params.selectedMap = {{"Drawn", "A"}, {"GLOBAL", chainExitName}};
    generate(profile);
    EXPECT_THAT(generated.yaml, Not(HasText("__VELTO")));
    EXPECT_EQ(generated.chainGroupName, std::nullopt);
    EXPECT_EQ(generated.selectedMap.value("GLOBAL"), "Drawn");
}

TEST_F(ChainedGenerator, RedirectsOnlyTargetsAndKeepsTheExitOutOfItsOwnWay) {
    // "@" marks where the exit proxy must take the group's place.
    const QStringList lines{"DOMAIN-KEYWORD,Main,@",
                            "DOMAIN-KEYWORD,Main,Main2",
                            "IP-CIDR,1.0.0.0/8, @ ,no-resolve",
                            "AND,((DOMAIN,Main),(NETWORK,udp)),@",
                            "DOMAIN-REGEX,a{1,2},@",
                            "SUB-RULE,(NETWORK,tcp),Main",
                            "MATCH,@"};
    // arg() fills both %1 with this list, so the rules and the sub-rules share one expected text.
    // Main must stay where it is a keyword, a domain inside a logical rule, the name of a sub-rule
    // or the start of Main2. The comma in a{1,2} must not be taken for the one before the target.
    const QString list = jsonText(toJson(lines));
    generate(QString("rules: %1\nsub-rules: {Main: %1}\nlisteners: [{proxy: Main}]\n").arg(list).replace('@', "Main") +
             "proxy-groups: [{name: Main, type: url-test, include-all: true, exclude-filter: old},"
             " {name: All, include-all-proxies: true}, {name: Both, include-all: true, proxies: [Main]}]");

    EXPECT_EQ(at("/rules"), QString(list).replace('@', chainExitName));
    EXPECT_EQ(at("/sub-rules/Main"), at("/rules"));
    EXPECT_EQ(at("/listeners"), "(missing)");
    // Drawing in all proxies would make the exit a member of this group; the anchored pattern
    // keeps out just that name.
    EXPECT_EQ(at("/proxy-groups/1/exclude-filter"), "^__VELTO_USER_EXIT__$");
    EXPECT_EQ(at("/proxy-groups/2/exclude-filter"), "(missing)");
    // The hop group takes over how Main finds its members, but as a hidden select group, so that a
    // node can be chosen. Main's own filter is kept, joined to the exit's by a backtick.
    EXPECT_EQ(at("/proxy-groups/4"), R"({"name":"__VELTO_NODE_HOP__","type":"select","hidden":true,"include-all":true,)"
                                     R"("exclude-filter":"old`^__VELTO_USER_EXIT__$"})");
    EXPECT_EQ(at("/proxies/0/username"), "(missing)");
}

TEST_F(ChainedGenerator, TrafficRunsThroughTheChosenNodeAndThenTheExit) {
    // Each proxy has its own loopback address. fetch() gives the address of the last hop, and
    // sawClient() tells which node came before the exit.
    UpstreamProxy a(socks5, "127.0.0.2");
    UpstreamProxy b(http, "127.0.0.3");
    UpstreamProxy exit(socks5, "127.0.0.4", "0123");
    params.chainProxy = {
        .enabled = true, .server = " 127.0.0.1", .port = exit.port(), .username = "user", .password = "0123"};
    params.selectedMap = {{"🚀 Main", "B"}, {"Video", "🚀 Main"}, {"GLOBAL", "🚀 Main"}};
    params.settings.hosts = {{"video.test", "127.0.0.1"}, {"own.test", "127.0.0.1"}};
    const QString profile = "proxies: [" + a.node("A") + ", " + b.node("B") + "]\n" +
                            "proxy-groups: [{name: 🚀 Main, type: select, proxies: [A, B]},"
                            " {name: Video, type: select, proxies: [DIRECT, 🚀 Main]}]\n"
                            "rules: ['DOMAIN,video.test,Video', 'DOMAIN,own.test,A', 'MATCH,🚀 Main']";
    const auto apply = [this](const QString& yaml) {
        generate(yaml);
        return await(core.setupConfig({.selectedMap = generated.selectedMap}));
    };
    const auto fetch = [this](const QString& host) { return fetchThrough(port, origin.url("/", host)); };

    ASSERT_EQ(apply(profile), "");
    EXPECT_THAT(members("🚀 Main"), ElementsAre("A", "B"));
    EXPECT_EQ(fetch("127.0.0.1"), "127.0.0.4");
    EXPECT_TRUE(exit.sawClient("127.0.0.3"));
    // This rule names the node A itself, not the chained group, so the exit is not involved.
    EXPECT_EQ(fetch("own.test"), "127.0.0.2");
    // Changing the hop group's choice swaps the first leg in the running core, with no new
    // configuration.
    ASSERT_EQ(await(core.changeProxy({.groupName = chainHopName, .proxyName = "A"})), "");
    EXPECT_EQ(fetch("video.test"), "127.0.0.4");
    EXPECT_TRUE(exit.sawClient("127.0.0.2"));

    params.settings.mode = Mode::global;
    ASSERT_EQ(apply(profile), "");
    // Global mode passes over the rule for own.test; GLOBAL's saved choice, the chained group, now
    // leads to the exit.
    EXPECT_EQ(fetch("own.test"), "127.0.0.4");
    EXPECT_EQ(apply(generated.yaml), "") << "A saved preview is a profile too";

    params.chainProxy.enabled = false;
    ASSERT_EQ(apply(profile), "");
    // The mode is still global, so without the chain the request ends at B, Main's choice in
    // params.selectedMap.
    EXPECT_EQ(fetch("own.test"), "127.0.0.3");
}

} // namespace
} // namespace veltora::test
