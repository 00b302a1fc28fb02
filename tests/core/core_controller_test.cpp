/*
 * Checks what a CoreController sends and how it treats replies, errors, silence and events,
 * against a scripted core that answers only as it is told. The fixture connects that core before
 * each test. A test then makes requests, picks them up with awaitRequest() or sets an answer
 * beforehand, and looks at what the caller receives. The last two tests need no process: they feed
 * bytes straight into the channel and the framing.
 */
#include "base/record_json.h"
#include "core/bridge/framing.h"
#include "core/config/closed_keys.h"
#include "core/core_controller.h"
#include "support/core/scripted_core.h"
#include "support/testing.h"

#include <QBuffer>

namespace veltora::test {
namespace {

using enum ActionMethod;
using testing::ElementsAre;

struct CoreRequests : testing::Test {
    ManualClock clock;
    ScriptedCore scripted;
    TemporaryHome home;
    CoreController core{clock, scripted.path(), home.paths.socketPath("core")};
    QStringList loaded;
    Subscription onLoaded = core.events().onLoaded([this](const QString& name) { loaded << name.left(5); });

    void SetUp() override { ASSERT_EQ(await(core.connection().startCoreProcess()), ""); }

    // A request's data is a string that itself holds JSON. Unwrapping it once leaves the exact
    // text sent, so comparisons with it also fix the order of the keys.
    QString sentText(ActionMethod method) { return fromJson<QString>(scripted.awaitRequest(method).data); }
};

TEST_F(CoreRequests, RepliesFindTheirRequestsInAnyOrder) {
    auto first = core.validateConfig("first");
    auto second = core.validateConfig("second");
    const Action request = scripted.awaitRequest(validateConfig);
    EXPECT_THAT(request.id.toStdString(), testing::MatchesRegex("validateConfig#[0-9]+[a-z]{8}"));
    // Same method but an unknown id: if replies were matched by method, the first request would
    // end with "stray".
    scripted.reply({.method = validateConfig, .id = "unknown"}, "stray");
    // awaitRequest() hands out waiting requests oldest first, so this is the second one, answered
    // before the first.
    scripted.reply(scripted.awaitRequest(validateConfig), "");
    scripted.reply(request, "línea 1");
    EXPECT_EQ(await(std::move(first)), "línea 1");
    EXPECT_EQ(await(std::move(second)), "");
}

TEST_F(CoreRequests, SendsItsParametersAsJsonText) {
    spawn(core.initClash({.homeDir = "/home", .version = 14}));
    EXPECT_EQ(sentText(initClash), R"({"home-dir":"/home","version":14})");
    spawn(core.testProxyDelay("http://t", "Tokyo"));
    EXPECT_EQ(sentText(asyncTestDelay), R"({"proxy-name":"Tokyo","timeout":5000,"test-url":"http://t"})");
    spawn(core.sideLoadProviderFile("P", "a\n"));
    EXPECT_EQ(sentText(sideLoadExternalProvider), R"({"providerName":"P","data":"a\n"})");
    // Fields left unset are sent with their defaults, and the open state goes out as an address.
    spawn(core.updateConfig({.mixedPort = 1, .externalController = ExternalControllerStatus::open}));
    EXPECT_THAT(sentText(updateConfig),
                HasText(R"("mixed-port":1,"allow-lan":false,"find-process-mode":"off","mode":"rule",)"
                        R"("log-level":"error","ipv6":false,"tcp-concurrent":false,)"
                        R"("external-controller":"127.0.0.1:9090","unified-delay":false,)"
                        R"("geo-auto-update":false,"geo-update-interval":0})"));
}

TEST_F(CoreRequests, AProtectedProfileKeepsNothingThatAPlainOneWouldLose) {
    const json::object payload = parseJson(R"({"external-controller":"0.0.0.0:9090",
        "external-controller-tls":"0.0.0.0:9443","external-controller-unix":"/tmp/c.sock","external-controller-pipe":"p",
        "external-controller-cors":{"allow-origins":["*"]},"external-doh-server":"/dns-query","secret":"theirs",
        "tls":{"certificate":"/etc/ssl/a.pem"},"external-ui":"/etc","external-ui-name":"x","external-ui-url":"http://a",
        "listeners":[{"name":"in","type":"mixed","port":17999}],"tuic-server":{"enable":true},
        "tunnels":[{"network":["tcp"],"address":"0.0.0.0:18000","target":"127.0.0.1:9090"}],
        "ss-config":"ss://YWVzLTEyOC1nY206cGFzcw@:8388","vmess-config":"vmess://x@:10086","mitm-port":9999,
        "tcptun-config":"0.0.0.0:18001=127.0.0.1:9090","udptun-config":"0.0.0.0:18002=127.0.0.1:53",
        "bind-address":"192.168.1.2","authentication":["user:pass"],"skip-auth-prefixes":["0.0.0.0/0"],
        "lan-allowed-ips":["0.0.0.0/0"],"lan-disallowed-ips":["192.168.1.1/32"],"iptables":{"enable":true},
        "ebpf":{"redirect-to-tun":["eth0"]},"ntp":{"enable":true,"write-to-system":true},"mode":"global"})")
                                     .as_object();
    json::object plain = payload;
    LeftOut leftOut;
    dropClosedKeys(plain, leftOut);
    ASSERT_EQ(jsonText(plain), R"({"external-controller":"0.0.0.0:9090","ntp":{"enable":true},"mode":"global"})");

    const PatchClashConfig settings{.hosts = {{"a.test", "1.1.1.1 2.2.2.2"}}, .geoAutoUpdate = true};
    spawn(core.setupProtectedConfig("p", {}, settings));
    const json::object sent = parseJson(sentText(setupProtectedConfig)).at("settings").as_object();
    EXPECT_EQ(jsonText(sent), jsonText(protectedOverlay(settings)));
    // The core replaces each key of the payload that the settings carry.
    for (const auto& [key, theirs] : payload) {
        // Picks the keys that the plain path removed or changed. "mode" stays "global" and is
        // skipped; "secret" is gone and "ntp" lost its inner "write-to-system", so for both the
        // settings must carry a different value.
        if (member(plain, key) != theirs) {
            EXPECT_TRUE(sent.contains(key)) << key;
            EXPECT_NE(member(sent, key), theirs) << key;
        }
    }
}

TEST_F(CoreRequests, SilenceEndsAtEachLimitAndIsNeverSuccess) {
    auto listener = core.startListener();
    auto delay = core.testProxyDelay("url", "node");
    auto proxies = core.getProxies();
    auto connections = core.fetchConnections();
    std::array texts{
        core.setupConfig({}),     core.setupProtectedConfig("p", {}, {}), core.updateConfig({}),
        core.deleteCoreFile("p"), core.updateExternalProvider("n"),       core.sideLoadProviderFile("n", "c")};
    const auto expectEndAfter = [&](Milliseconds wait, const auto& task) {
        clock.advance(wait - 1ms);
        EXPECT_FALSE(task.isReady());
        clock.advance(1ms);
        EXPECT_TRUE(task.isReady());
    };
    expectEndAfter(5s, listener);
    expectEndAfter(1s, delay);
    // The waits add up on one clock: 5 + 1 + 174 makes 180 s, by which the remaining requests have
    // ended too. The delay test ended at 6 s, one second past the 5000 ms that it gives the core.
    expectEndAfter(174s, proxies);

    EXPECT_FALSE(await(std::move(listener)));
    EXPECT_EQ(await(std::move(delay)), (Delay{.name = "node", .url = "url", .value = -1}));
    EXPECT_TRUE(await(std::move(proxies)).all.isEmpty());
    EXPECT_FALSE(await(std::move(connections)));
    for (auto& text : texts) {
        EXPECT_EQ(await(std::move(text)), coreUnavailable);
    }
}

TEST_F(CoreRequests, AnErrorCodeIsNeverSuccess) {
    // An empty text would read as success, so the error code makes the controller supply a text of
    // its own.
    scripted.answer(setupConfig, "", ResultType::error);
    scripted.answer(getConfig, "no such file", ResultType::error);
    scripted.answer(startListener, true, ResultType::error);
    EXPECT_EQ(await(core.setupConfig({})), "setupConfig failed");
    EXPECT_EQ(errorOf(core.getConfig("p")), "no such file");
    EXPECT_FALSE(await(core.startListener()));
}

TEST_F(CoreRequests, TellsAnEmptyListFromNoneAndFromAnUnreadableOne) {
    scripted.answer(getConnections, "");
    EXPECT_FALSE(await(core.fetchConnections()));
    scripted.answer(getConnections, R"({"connections":null})");
    EXPECT_EQ(await(core.fetchConnections()), QList<TrackerInfo>());
    // This entry cannot be read, which throws. Empty data gave no list, and a null member gave a
    // list without entries.
    scripted.answer(getConnections, R"({"connections":[{"id":1}]})");
    EXPECT_THROW(await(core.fetchConnections()), Error);
}

TEST_F(CoreRequests, AMalformedMessageLeavesNoRequestPendingAndKeepsTheLink) {
    // Empty, cut off, not an object, not valid UTF-8, and an unknown method. None carries an id to
    // say which request it answers, so the waiting one ends at once instead of sitting out its
    // limit.
    for (const char* message : {"", "{\"id\":", "[1]", "\"\xff\"", R"({"method":"unheard of"})"}) {
        auto pending = core.validateConfig("p");
        scripted.sendMessage(message);
        EXPECT_EQ(await(std::move(pending)), coreUnavailable) << message;
    }
    scripted.answer(forceGc, true);
    EXPECT_TRUE(await(core.forceGc()));
}

TEST_F(CoreRequests, SmallMessagesDoNotOvertakeLargeOnes) {
    // Three million characters take far longer to read than the short message behind them, so
    // delivering each as soon as it is ready would reverse the two.
    scripted.sendEvent(CoreEventType::loaded, json::value("large" + std::string(3'000'000, 'x')));
    scripted.sendEvent(CoreEventType::loaded, "small");
    ASSERT_TRUE(waitUntil([&] { return loaded.size() == 2; }));
    EXPECT_THAT(loaded, ElementsAre("large", "small"));
}

TEST_F(CoreRequests, RecordsArriveInTheOrderOfTheirReplies) {
    auto large = core.getProxies();
    auto small = core.getProxies();
    scripted.reply(scripted.awaitRequest(getProxies), toJson(ProxiesData{.all = QStringList(200'000, "node")}));
    scripted.reply(scripted.awaitRequest(getProxies), toJson(ProxiesData()));
    await(std::move(small));
    // Only the small reply was awaited, so the large one must have been delivered by then,
    // although its 200,000 names take longer to read.
    EXPECT_TRUE(large.isReady());
}

TEST_F(CoreRequests, AnUnreadableEventDisturbsNothingElse) {
    QList<GeoUpdate> updates;
    const auto onGeoUpdate = core.events().onGeoUpdate([&](const GeoUpdate& update) { updates << update; });
    auto pending = core.forceGc();
    scripted.sendEvent(CoreEventType::loaded, 5);
    scripted.sendEvent(CoreEventType::geoUpdate, parseJson(R"({"type":"GEOIP","updating":true})"));
    scripted.sendEvent(CoreEventType::geoUpdate, parseJson(R"({"type":"geosite","updating":false,"error":"e"})"));
    // The reply is sent last and messages are handled in order, so once it arrives the events have
    // been dealt with and the lists can be checked without waiting.
    scripted.reply(scripted.awaitRequest(forceGc), true);
    EXPECT_TRUE(await(std::move(pending)));
    EXPECT_THAT(updates, ElementsAre(GeoUpdate{.type = GeoResource::GEOSITE, .error = "e"}));
    EXPECT_TRUE(loaded.isEmpty());
}

TEST(CoreChannel, AMessageOfTheOldCoreDoesNotReachTheNewOne) {
    ManualClock clock;
    QList<CoreEventType> seen;
    CoreChannel channel(clock, {}, [&](const CoreEvent& event) { seen << event.type; });
    // Trailing spaces are valid JSON and only make the message long. close() has to discard its
    // event even if reading has not finished.
    channel.receive(R"({"method":"message","data":{"type":"crash"}})" + QByteArray(60'000, ' '));
    channel.close();
    channel.receive(R"({"method":"message","data":{"type":"loaded"}})");
    ASSERT_TRUE(waitUntil([&] { return !seen.isEmpty(); }));
    EXPECT_THAT(seen, ElementsAre(CoreEventType::loaded));
}

TEST(Framing, MessagesMayBeSplitAnywhere) {
    QBuffer stream;
    // Unbuffered, so reads go straight to the array that the loop appends to.
    stream.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QByteArrayList messages;
    // Three messages in 15 bytes: length 2 with "hi", length 0, and length 1 with "!". Lengths
    // take four bytes, lowest first, and fromHex() skips the spaces.
    for (const char byte : QByteArray::fromHex("02000000 6869 00000000 01000000 21")) {
        stream.buffer() += byte;
        // A byte completes at most one message, so one call is enough. Until then takeMessage()
        // must leave the partial bytes in the stream. An empty message still counts, so the
        // optional is tested and not its text.
        if (const auto message = takeMessage(stream)) {
            messages << *message;
        }
    }
    EXPECT_THAT(messages, ElementsAre("hi", "", "!"));
}

} // namespace
} // namespace veltora::test
