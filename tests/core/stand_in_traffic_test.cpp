#include "stand_in.h"

#include <QTcpSocket>

namespace veltora::test {
namespace {

using testing::ElementsAre;
using enum UpstreamProxy::Kind;

// The addresses are declared before the proxies because members are initialised in this order and
// the proxies take them.
struct StandInTraffic : StandIn {
    const QString direct = "127.0.0.1";
    const QString viaSocks = "127.0.0.2";
    const QString viaHttp = "127.0.0.3";
    UpstreamProxy socksProxy{socks5, viaSocks, "pass1"};
    UpstreamProxy httpProxy{http, viaHttp, "pass2"};

    // Socks comes first in Main and is therefore used until a test chooses otherwise; Other is of
    // a type that the core cannot dial. The text ends with a line break, so that callers can
    // append further top-level keys.
    QString profile(const QString& rules = "'MATCH,Main'") const {
        return "proxies: [" + socksProxy.node("Socks") + ", " + httpProxy.node("Http") +
               ", {name: Other, type: ss}]\n" +
               "proxy-groups: [{name: Main, type: select, proxies: [Socks, Http, Other]}]\nrules: [" + rules + "]\n";
    }
    QString fetch(const QString& host = "127.0.0.1") { return fetchThrough(port, origin.url("/", host)); }
    void choose(const QString& group, const QString& node) {
        ASSERT_EQ(await(core.changeProxy({.groupName = group, .proxyName = node})), "");
    }
};

TEST_F(StandInTraffic, ServesHttpConnectAndSocksThroughTheChosenNode) {
    run(profile());
    for (const auto& [node, address] : {std::pair{"Socks", viaSocks}, {"Http", viaHttp}}) {
        choose("Main", node);
        EXPECT_EQ(fetchThrough(port, origin.url("/a?b=%20")), address);
        // A client sends a proxy the full address; the origin must get just the path, with its
        // escapes untouched.
        EXPECT_TRUE(origin.requests.last().startsWith("GET /a?b=%20 HTTP/1.1\r\n"));
        EXPECT_THAT(origin.requests.last(), testing::Not(HasText("Proxy-")));
        // With --proxytunnel curl uses CONNECT even for plain HTTP, which it would otherwise send
        // as an ordinary proxy request.
        EXPECT_EQ(await(curl({"--proxytunnel", "--proxy", direct + ':' + QString::number(port), origin.url()})).output,
                  address);
        // The scheme socks5h leaves the host name for the proxy to resolve.
        EXPECT_EQ(fetchThrough(port, origin.url(), "socks5h"), address);
    }
}

TEST_F(StandInTraffic, FollowsTheRulesAndTheMode) {
    run(profile("'DOMAIN,a.test,Socks', 'DOMAIN-SUFFIX,a.test,Http', 'DOMAIN-KEYWORD,ads,REJECT', "
                "'IP-CIDR,10.0.0.0/8,REJECT', 'IP-CIDR,127.0.0.0/8,DIRECT,no-resolve', 'MATCH,REJECT'") +
        "hosts: {a.test: 127.0.0.1, w.a.test: 127.0.0.1, ba.test: 127.0.0.1, myads.test: 127.0.0.1}");
    // The suffix rule fits a.test too, but the first matching rule decides, and the case of the
    // name does not matter.
    EXPECT_EQ(fetch("A.test"), viaSocks);
    EXPECT_EQ(fetchThrough(port, origin.url("/", "w.a.test"), "socks5h"), viaHttp);
    EXPECT_EQ(fetch("ba.test"), direct);
    EXPECT_EQ(fetch("myads.test"), "(failed)");

    ASSERT_EQ(await(core.updateConfig({.mixedPort = port, .mode = Mode::direct})), "");
    EXPECT_EQ(fetch("a.test"), direct);
    // In global mode the choice in GLOBAL decides; by the rules a.test would go through Socks.
    ASSERT_EQ(await(core.updateConfig({.mixedPort = port, .mode = Mode::global})), "");
    choose("GLOBAL", "Http");
    EXPECT_EQ(fetch("a.test"), viaHttp);
}

TEST_F(StandInTraffic, ADialerProxyComesBeforeItsNode) {
    UpstreamProxy exit(socks5, "127.0.0.4");
    // The search text includes the brace, so it fits the list of nodes and not the group's list,
    // which starts with a plain name.
    run(profile("'MATCH,Exit'").replace("proxies: [{", "proxies: [" + exit.node("Exit", "dialer-proxy: Main") + ", {"));
    // The origin sees the exit's address while the exit sees that of the node chosen in Main,
    // which proves the order of the hops.
    EXPECT_EQ(fetch(), "127.0.0.4");
    EXPECT_TRUE(exit.sawClient(viaSocks));
    choose("Main", "Http");
    EXPECT_EQ(fetch(), "127.0.0.4");
    EXPECT_TRUE(exit.sawClient(viaHttp));

    // A node that dials through itself is accepted at set-up; the request has to fail rather than
    // go round for ever.
    run("proxies: [" + exit.node("Loop", "dialer-proxy: Loop") + "]\nrules: ['MATCH,Loop']");
    EXPECT_EQ(fetch(), "(failed)");
}

TEST_F(StandInTraffic, AProtectedProfileGetsTheUsersSettingsAndExitProxy) {
    UpstreamProxy exit(http, "127.0.0.4", "secret");
    // The protected form is the prefix that SetUp gave the core process, followed by the profile
    // in URL-safe base64.
    const QString path = write("p.yaml", "sealed:" + profile().toUtf8().toBase64(QByteArray::Base64UrlEncoding));
    EXPECT_EQ(await(core.validateProtectedConfig(path)), "");
    // Each check refuses the other's kind: the plain one a protected file, the protected one a
    // plain file.
    EXPECT_NE(await(core.validateConfig(path)), "");
    EXPECT_NE(await(core.validateProtectedConfig(write("plain.yaml", profile()))), "");

    SetupParams params{.selectedMap = {{"Main", "Http"}}};
    // The port travels in the settings, since this profile does not pass through tryToRun, which
    // would add it.
    ASSERT_EQ(await(core.setupProtectedConfig(path, params, {.mixedPort = port})), "");
    EXPECT_EQ(fetch(), viaHttp);

    params.chainProxy = {.enabled = true,
                         .type = "http",
                         .server = direct,
                         .port = exit.port(),
                         .username = "user",
                         .password = "secret"};
    params.chainProxyGroupName = "Main";
    // The chain names its own node, which takes precedence over the Http still held in
    // selectedMap: the exit sees a client from Socks.
    params.chainProxyNodeName = "Socks";
    ASSERT_EQ(await(core.setupProtectedConfig(path, params, {.mixedPort = port})), "");
    EXPECT_EQ(fetch(), "127.0.0.4");
    EXPECT_TRUE(exit.sawClient(viaSocks));
    // The exit proxy does not show up among the group's members.
    EXPECT_THAT(members("Main"), ElementsAre("Socks", "Http", "Other"));
}

TEST_F(StandInTraffic, MeasuresLatencyAndLogsWhatItCannotDial) {
    QList<Delay> delays;
    QStringList lines;
    const auto onDelay = core.events().onDelay([&](const Delay& delay) { delays << delay; });
    const auto onLog = core.events().onLog([&](const Log& entry) { lines << entry.payload; });
    // The level keeps lesser entries out, so that the exact list of lines at the end can be
    // checked.
    run(profile() + "log-level: error");

    const Delay measured = await(core.testProxyDelay(origin.url("/ping"), "Http"));
    EXPECT_GT(measured.value, 0);
    // The event must carry the same result as the reply, and one measurement sends the origin one
    // HEAD request.
    EXPECT_THAT(delays, ElementsAre(measured));
    EXPECT_THAT(origin.requests, ElementsAre(HasText("HEAD /ping ")));
    EXPECT_EQ(await(core.testProxyDelay(origin.url(), "Other")).value, -1);
    // Nothing listens on a free port, so the node works but its target does not; this also counts
    // as -1.
    EXPECT_EQ(await(core.testProxyDelay("http://127.0.0.1:" + QString::number(freePort()), "Socks")).value, -1);

    choose("Main", "Other");
    EXPECT_EQ(fetch(), "(failed)");
    ASSERT_TRUE(waitUntil([&] { return !lines.isEmpty(); }));
    // There is exactly one line: the failed measurements above, one of them for the same node,
    // must not log errors.
    EXPECT_THAT(lines, ElementsAre(HasText("cannot dial 'Other', of type Shadowsocks")));
}

TEST_F(StandInTraffic, CountsTrafficAndListsAndClosesConnections) {
    QList<TrackerInfo> requests;
    const auto onRequest = core.events().onRequest([&](const TrackerInfo& request) { requests << request; });
    run(profile());
    origin.bodies["/big"] = QByteArray(5'000'000, 'x');
    EXPECT_EQ(fetchThrough(port, origin.url("/big")).size(), 5'000'000);
    const Traffic total = await(core.getTrafficSnapshot()).total;
    // Accepts 5,000,000 to 5,000,200 bytes, the body plus at most 200 for the response's headers.
    EXPECT_NEAR(total.down, 5'000'100, 100);
    EXPECT_GT(total.up, 0);
    EXPECT_TRUE(await(core.resetTraffic()));
    EXPECT_EQ(await(core.getTrafficSnapshot()), TrafficSnapshot());
    // The finished fetches must have left the list, or they would be counted with the two tunnels.
    ASSERT_TRUE(waitUntil([&] { return await(core.fetchConnections())->isEmpty(); }));

    std::array<QTcpSocket, 2> tunnels;
    for (QTcpSocket& tunnel : tunnels) {
        tunnel.connectToHost(direct, port);
        // The socket keeps the request until it is connected. Waiting for the reply line opens the
        // tunnels one after the other, so the first connection listed belongs to tunnels[0].
        tunnel.write("CONNECT 127.0.0.1:" + QByteArray::number(origin.port()) + " HTTP/1.1\r\n\r\n");
        ASSERT_TRUE(waitUntil([&] { return tunnel.canReadLine(); }));
    }
    const auto open = await(core.fetchConnections()).value();
    ASSERT_EQ(open.size(), 2);
    EXPECT_EQ(open.last(), requests.last());
    // The chain runs from the node that dials to the group that chose it.
    EXPECT_THAT(open.first().chains, ElementsAre("Socks", "Main"));
    EXPECT_EQ(open.first().rule, "Match");

    EXPECT_TRUE(await(core.closeConnectionById(open.first().id)));
    EXPECT_TRUE(waitUntil([&] { return tunnels[0].state() == QTcpSocket::UnconnectedState; }));
    EXPECT_EQ(await(core.fetchConnections())->size(), 1);
    EXPECT_TRUE(await(core.closeAllConnections()));
    EXPECT_TRUE(waitUntil([&] { return tunnels[1].state() == QTcpSocket::UnconnectedState; }));
}

TEST_F(StandInTraffic, ThePortFollowsTheListenerAndSurvivesAMoveToABusyOne) {
    run(profile());
    // The origin already holds that port, so the move fails, and the listener has to go on serving
    // the old one.
    EXPECT_THAT(await(core.updateConfig({.mixedPort = origin.port()})), HasText("cannot listen"));
    EXPECT_EQ(fetch(), viaSocks);
    EXPECT_TRUE(await(core.stopListener()));
    EXPECT_EQ(fetch(), "(failed)");

    // With the listener stopped nothing is bound, so the busy port is accepted here and the
    // failure appears at the next start.
    ASSERT_EQ(await(core.updateConfig({.mixedPort = origin.port()})), "");
    EXPECT_FALSE(await(core.startListener()));
}

} // namespace
} // namespace veltora::test
