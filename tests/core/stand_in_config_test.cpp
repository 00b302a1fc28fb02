#include "stand_in.h"

namespace veltora::test {
namespace {

using testing::ElementsAre;
using StandInConfig = StandIn;

TEST_F(StandInConfig, ReadsYamlWithItsOrderTypesAndMerges) {
    // The merge has two sources with a port. The key written in the mapping itself wins, so udp
    // stays false; between the sources the earlier wins, so port is 1 from z and not 2; tfo comes
    // from the second source, which alone has it.
    const QString path = write("p.yaml", R"(
z: &base {port: 1, udp: true}
texts: ["123", '1e3', "null", yes, 0123, !!str 5, 1.2.3, 99999999999999999999, 🇯🇵]
values: [123, -7, 0x10, false, ~]
merged: {udp: false, <<: [*base, {port: 2, tfo: true}], name: n}
)");
    // Comparing JSON text checks order and types at once: the merged keys take the place of <<,
    // before name, and 0x10 becomes the number 16, while yes, 0123 and a number too long for 64
    // bits stay texts.
    EXPECT_EQ(jsonText(*await(core.getConfig(path))),
              R"({"z":{"port":1,"udp":true},)"
              R"("texts":["123","1e3","null","yes","0123","5","1.2.3","99999999999999999999","🇯🇵"],)"
              R"("values":[123,-7,16,false,null],"merged":{"udp":false,"port":1,"tfo":true,"name":"n"}})");
    EXPECT_THAT(errorOf(core.getConfig(path + ".missing")), HasText("Cannot read"));
}

TEST_F(StandInConfig, RefusesWhatIsNotValid) {
    // Each level names the one below twice, so the content doubles: a0 holds 2 texts, a1 holds 4
    // and a39 holds 2^40, from only forty short lines. The reader has to limit the expanded size,
    // not the length of the file.
    QString bomb = "a0: &a0 [x, x]\n";
    for (int level = 1; level < 40; ++level) {
        // Both %1 take the first argument and both %2 the second: level 1 gives "a1: &a1 [*a0,
        // *a0]".
        bomb += QString("a%1: &a%1 [*a%2, *a%2]\n").arg(level).arg(level - 1);
    }
    // Each profile is paired with a part of the complaint it must cause, so a refusal for another
    // reason fails the test too. The groups g and h, for example, contain each other, and
    // 'DOMAIN,DIRECT' lacks the field between type and target.
    const std::pair<QString, QString> cases[] = {
        {"", "empty"},
        {"<html>Sign in</html>", "not a mapping"},
        {"proxies: [{name: a, type: ss", "yaml: line"},
        {"a: 1\na: 2", "already defined"},
        {"a: *nowhere", "unknown anchor"},
        {"a: " + QString(500, '['), "deeply nested"},
        {bomb, "too large"},
        {"proxies: 5", "not a list"},
        {"proxies: [{name: a, type: http}]", "server and a port"},
        {"proxies: [{name: a, type: ss}, {name: a, type: ss}]", "duplicate"},
        {"proxies: [{name: a, type: ss, dialer-proxy: b}]", "'b' not found"},
        {"proxy-groups: [{name: g, type: select, proxies: [gone]}]", "'gone' not found"},
        {"proxy-groups: [{name: g, type: select, use: [gone]}]", "provider 'gone'"},
        {"proxy-groups: [{name: g, type: select, proxies: [h]}, {name: h, type: select, proxies: [g]}]", "itself"},
        {"rules: ['MATCH,gone']", "'gone' not found"},
        {"rules: ['DOMAIN,DIRECT']", "format"},
        {"rules: ['NONSENSE,a,DIRECT']", "rule type"},
        {"rules: ['IP-CIDR,a/8,DIRECT']", "address range"},
        {"rules: ['RULE-SET,gone,DIRECT']", "rule set"},
    };
    for (const auto& [yaml, complaint] : cases) {
        EXPECT_THAT(await(core.validateConfig(write("p.yaml", yaml))), HasText(complaint));
    }
    // The commas inside the parentheses of AND belong to its conditions and must not split the
    // rule; the last field of the first rule is an option, not a target.
    const QString valid = "rules: ['GEOIP,CN,DIRECT,no-resolve', 'AND,((NETWORK,UDP),(DST-PORT,443)),REJECT']";
    EXPECT_EQ(await(core.validateConfig(write("p.yaml", valid))), "");
}

TEST_F(StandInConfig, ReportsGroupsAndKeepsThemWhenASetUpFails) {
    // The Disk provider below reads this file, so it has to exist before the profile runs.
    write("nodes.yaml", "proxies: [{name: JP file, type: vmess}, {name: US file, type: vmess}]");
    run(R"(
proxies: [{name: JP own, type: ss}, {name: 42, type: trojan}]
proxy-providers:
  Disk: {type: file, path: ./nodes.yaml}
  Here: {type: inline, payload: [{name: JP inline, type: ss}]}
proxy-groups:
  - {name: Main, type: select, proxies: [Japan, 42], use: [Disk]}
  - {name: Japan, type: url-test, include-all: true, filter: JP, exclude-filter: file, hidden: true}
)",
        {.selectedMap = {{"Main", "US file"}, {"Japan", "gone"}}});
    // The refused profile overwrites config.yaml, yet the checks below must still find the groups,
    // the choices and the providers of the first one.
    EXPECT_NE(tryToRun("rules: [nonsense]"), "");

    // A group's own proxies come first, then the nodes of the providers it uses. The name 42 is a
    // number in YAML and is reported as text.
    EXPECT_THAT(members("Main"), ElementsAre("Japan", "42", "JP file", "US file"));
    EXPECT_EQ(group("Main").now, "US file");
    // A member that is itself a group carries its type and its current node. The stored choice
    // "gone" is not a member of Japan, so the first member, JP own, stands instead.
    EXPECT_EQ(group("Main").all.first(), (Proxy{.name = "Japan", .type = "URLTest", .now = "JP own"}));
    // The filter JP lets JP own, JP file and JP inline through, and the exclude-filter then drops
    // JP file.
    EXPECT_THAT(members("Japan"), ElementsAre("JP own", "JP inline"));
    EXPECT_EQ(group("Japan").hidden, true);
    // GLOBAL lists the built-in targets, the profile's own nodes and its groups, hidden ones
    // included, but no nodes from providers.
    EXPECT_THAT(members("GLOBAL"), ElementsAre("DIRECT", "REJECT", "JP own", "42", "Main", "Japan"));
    EXPECT_THAT(mapped(await(core.getExternalProviders()), &ExternalProvider::vehicleType),
                ElementsAre("File", "Inline"));
    // JP own can be reached from Main through Japan, but a choice must name a direct member.
    EXPECT_THAT(await(core.changeProxy({.groupName = "Main", .proxyName = "JP own"})), HasText("not a member"));
}

TEST_F(StandInConfig, DownloadsUpdatesAndSideLoadsAProvider) {
    QStringList loaded;
    // Subscribed before the profile runs, so that an early event is not missed; the returned
    // handle is kept for as long as events are wanted.
    const auto onLoaded = core.events().onLoaded([&](const QString& name) { loaded << name; });
    origin.bodies["/nodes"] = "proxies: [{name: one, type: ss}]";
    run("proxy-providers: {Web: {type: http, path: web.yaml, url: '" + origin.url("/nodes") + "'}}\n" +
        "proxy-groups: [{name: Main, type: select, use: [Web]}]");
    // The set-up may answer before the download ends, so the event is awaited before the members
    // are read.
    ASSERT_TRUE(waitUntil([&] { return loaded == QStringList{"Web"}; }));
    EXPECT_THAT(members("Main"), ElementsAre("one"));

    // The new body reaches the group through the explicit update below; the provider then counts 2
    // nodes and its file holds the downloaded bytes.
    origin.bodies["/nodes"] = "proxies: [{name: one, type: ss}, {name: two, type: ss}]";
    EXPECT_EQ(await(core.updateExternalProvider("Web")), "");
    const ExternalProvider provider = await(core.getExternalProvider("Web")).value();
    EXPECT_EQ(provider.count, 2);
    EXPECT_EQ(readFile(provider.path.value()), origin.bodies["/nodes"]);

    // A node without a type makes the whole text unusable, and the nodes loaded before stay.
    EXPECT_NE(await(core.sideLoadProviderFile("Web", "proxies: [{name: typeless}]")), "");
    EXPECT_THAT(members("Main"), ElementsAre("one", "two"));
    // Side-loaded content replaces the provider's nodes and is not added to them.
    EXPECT_EQ(await(core.sideLoadProviderFile("Web", "proxies: [{name: three, type: ss}]")), "");
    EXPECT_THAT(members("Main"), ElementsAre("three"));
    EXPECT_FALSE(await(core.getExternalProvider("Other")));
    EXPECT_NE(await(core.updateExternalProvider("Other")), "");
}

TEST_F(StandInConfig, DeletesOnlyInsideTheHomeDirectory) {
    const QString inside = write("providers/1/file", "x");
    const QString outside = write("../outside/file", "x");
    // The link lies inside the home but leads out of it, so comparing path prefixes alone would
    // let it pass.
    QFile::link(home.root.filePath("outside"), home.paths.home + "/link");
    // In turn: climbing out with "..", a file behind the link, the link's target by a trailing
    // slash, the parent directory, and the home itself, which must not be deleted either.
    for (const char* path : {"/../outside/file", "/link/file", "/link/", "/..", ""}) {
        EXPECT_THAT(await(core.deleteCoreFile(home.paths.home + path)), HasText("outside the home")) << path;
    }
    EXPECT_EQ(await(core.deleteCoreFile(home.paths.home + "/providers/1")), "");
    // A path where nothing exists counts as deleted, so repeating a deletion is no error.
    EXPECT_EQ(await(core.deleteCoreFile(home.paths.home + "/never/there")), "");
    EXPECT_FALSE(QFile::exists(inside));
    EXPECT_TRUE(QFile::exists(outside));
}

TEST_F(StandInConfig, ReportsItsMemoryAndGeoUpdates) {
    // The reply is a text; toLongLong gives 0 for one that is no number, so the bound catches that
    // as well.
    EXPECT_GT(await(core.fetchCoreMemory()).toLongLong(), 1'000'000);
    QList<GeoUpdate> updates;
    const auto onGeoUpdate = core.events().onGeoUpdate([&](const GeoUpdate& update) { updates << update; });
    EXPECT_EQ(await(core.updateConfig({.geoAutoUpdate = true})), "");
    // There is no wait here: both events must have arrived by the time the reply to updateConfig
    // is in.
    EXPECT_THAT(updates, ElementsAre(GeoUpdate{.updating = true}, GeoUpdate{.skipped = true}));
}

TEST_F(StandInConfig, RunsAHugeProfile) {
    QString yaml = "proxy-groups: [{name: Main, type: select, include-all: true}]\nproxies:\n";
    for (int node = 0; node < 5'000; ++node) {
        yaml += QString("- {name: node %1, type: ss, server: s%1.test, port: 443, password: secret}\n").arg(node);
    }
    yaml += "rules:\n";
    for (int rule = 0; rule < 100'000; ++rule) {
        yaml += QString("- DOMAIN-SUFFIX,site%1.test,Main\n").arg(rule);
    }
    run(yaml);
    // Reads back the file that run wrote, to show that the reader's size limit leaves room for a
    // large but honest list.
    EXPECT_EQ(await(core.getConfig(home.paths.coreConfigPath()))->at("rules").as_array().size(), 100'000);
    EXPECT_EQ(group("Main").all.size(), 5'000);
    // None of the site rules fits the origin's address and there is no MATCH, so the request
    // passes the whole list and goes out directly.
    EXPECT_EQ(fetchThrough(port, origin.url()), "127.0.0.1");
}

} // namespace
} // namespace veltora::test
