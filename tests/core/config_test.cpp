#include "base/files.h"
#include "core/config/chain_proxy.h"
#include "core/config/clash_config.h"
#include "core/config/protected_payload.h"
#include "core/config/tun_routes.h"
#include "core/geo_files.h"
#include "support/testing.h"

#include <QHostAddress>

namespace veltora::test {
namespace {

using testing::ElementsAre;

TEST(ClashConfig, ReadsAProfileWithFreshIdsAndSetsUnknownRulesAside) {
    const ClashConfig config = readClashConfig(parseJson(R"({
        "proxies": [{"name": 2024, "type": "ss"}],
        "proxy-groups": [{"name": "Auto", "type": "url-test", "proxies": [2024], "id": 5, "profileId": 6, "order": 1}],
        "proxy-providers": {"z": {}, "a": {}}, "rule-providers": {"r": {}}, "sub-rules": {"s": []},
        "rules": ["DOMAIN,a.test,Auto", "FUTURE,x,Auto", "DOMAIN", "", 7, "MATCH,Auto"]})")
                                                   .as_object());
    const ProxyGroup group = config.proxyGroups.value(0);
    EXPECT_GT(group.id, 5);
    EXPECT_EQ(group, (ProxyGroup{.id = group.id, .name = "Auto", .type = GroupType::URLTest, .proxies = {{"2024"}}}));
    EXPECT_EQ(config.proxyTypeMap, (QHash<QString, QString>{{"2024", "ss"}, {"Auto", "url-test"}}));
    EXPECT_THAT(config.proxyProviders + config.ruleProviders + config.subRules, ElementsAre("z", "a", "r", "s"));
    ASSERT_THAT(mapped(config.rules, ruleToLine), ElementsAre("DOMAIN,a.test,Auto", "MATCH,Auto"));
    EXPECT_NE(config.rules[0].id, config.rules[1].id);
    EXPECT_THAT(config.unknownRules, ElementsAre("FUTURE,x,Auto", "DOMAIN", "", "7"));
    EXPECT_EQ(readClashConfig({}), ClashConfig());
}

TEST(ProtectedPayload, IsThePrefixFollowedByUrlSafeBase64) {
    for (const char* body : {"p1:a-_9", "p1:YQ", "p1:YQ==\r\n"}) {
        EXPECT_TRUE(isProtectedPayload(body, "p1:")) << body;
    }
    for (const char* body : {"p1:", "p1:a+/9", "p1: YQ", "p1:YQ YQ", "p1:abcde", "p1:YQ=x", "p2:YQ", " p1:YQ"}) {
        EXPECT_FALSE(isProtectedPayload(body, "p1:")) << body;
    }
    EXPECT_FALSE(isProtectedPayload("abcd", ""));
}

TEST(ProtectedPayload, IsTakenOutOfItsWrappings) {
    const auto extract = [](const QString& body) {
        return extractProtectedPayload(QString(body).replace('@', QByteArray("p1:YWJj").toBase64()).toUtf8(), "p1:");
    };
    for (const char* body : {"p1:YWJj", R"(" @\n")", R"({"data": "@"})", R"({"data": 1, "content": "@"})"}) {
        EXPECT_EQ(extract(body), "p1:YWJj") << body;
    }
    for (const char* body : {"", "proxies: []", "<html>", R"({"data": "YWJj"})", R"({"other": "@"})", R"(["@"])"}) {
        EXPECT_EQ(extract(body), std::nullopt) << body;
    }
}

TEST(ChainProxy, IsActiveOnlyWhenEnabledAndComplete) {
    EXPECT_TRUE(isChainProxyActive({.enabled = true, .server = "a", .port = 65535}));
    EXPECT_TRUE(isChainProxyComplete({.server = "a", .port = 1}));
    EXPECT_FALSE(isChainProxyActive({.server = "a", .port = 1}));
    EXPECT_FALSE(isChainProxyComplete({.server = " ", .port = 1}));
    EXPECT_FALSE(isChainProxyComplete({.server = "a", .port = 0}));
    EXPECT_FALSE(isChainProxyComplete({.server = "a", .port = 65536}));
    EXPECT_EQ(chainProxyScheme({.type = "http"}) + chainProxyScheme({.type = "HTTP"}), "httpsocks5");
    EXPECT_EQ(findChainProxyGroup({{.name = chainHopName}, {.name = chainExitName}}, chainHopName), std::nullopt);
}

TEST(TunRoutes, ThePublicAndThePrivateRangesCoverEveryAddressOnce) {
    const Tun tun = effectiveTun({.routeAddress = {"10.0.0.0/8"}}, RouteMode::bypassPrivate);
    EXPECT_FALSE(tun.autoRoute);
    EXPECT_EQ(tun.routeAddress.size(), 82);

    const QStringList bypassed{"0.0.0.0/8",     "10.0.0.0/8",     "127.0.0.0/8", "169.254.0.0/16",
                               "172.16.0.0/12", "192.168.0.0/16", "224.0.0.0/4", "255.255.255.255/32",
                               "fc00::/7",      "fe80::/10",      "ff00::/8"};
    const auto ranges = mapped(tun.routeAddress + bypassed, QHostAddress::parseSubnet);
    QMap<int, double> coveredShare;
    for (const auto& [start, length] : ranges) {
        coveredShare[start.protocol()] += std::ldexp(1, -length);
        EXPECT_EQ(std::ranges::count_if(ranges, [&](const auto& range) { return start.isInSubnet(range); }), 1);
    }
    EXPECT_THAT(coveredShare.values(), ElementsAre(1.0, 1.0));

    EXPECT_TRUE(effectiveTun({.autoRoute = false}, RouteMode::config).autoRoute);
    EXPECT_EQ(effectiveTun({.routeAddress = {"1.0.0.0/8"}}, RouteMode::config),
              (Tun{.autoRoute = false, .routeAddress = {"1.0.0.0/8"}}));
}

TEST(GeoFiles, CopiesThoseThatExistAndNeverOverwrites) {
    const TemporaryHome home;
    const QString supplied = home.root.filePath("geo");
    writeFileCreating(supplied + "/GEOIP.metadb", "supplied");
    writeFileCreating(supplied + "/GEOSITE.dat", "supplied");
    writeFileCreating(home.paths.home + "/GEOSITE.dat", "updated");

    copyGeoFiles(supplied, home.paths.home);
    EXPECT_THAT(QDir(home.paths.home).entryList(QDir::Files), ElementsAre("GEOIP.metadb", "GEOSITE.dat"));
    EXPECT_EQ(readFile(home.paths.home + "/GEOIP.metadb"), "supplied");
    EXPECT_EQ(readFile(home.paths.home + "/GEOSITE.dat"), "updated");
}

} // namespace
} // namespace veltora::test
