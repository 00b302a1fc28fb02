/*
 * Covers how the panel's configuration is found, read and put to use at start-up. The first two
 * tests parse text directly: one unwraps the document, the other applies its members to a base
 * configuration. The Bootstrap tests offer documents at a web address and in a DNS TXT record on a
 * TLS test server, and tell by the user agent whether one of these, the cache or the base won. The
 * configuration is settled before the container exists and is published to it afterwards; a later
 * answer can replace it while the program runs.
 */
#include "base/http/http_request_service.h"
#include "panel/client/xboard_client.h"
#include "panel/site/site_bootstrap.h"
#include "state/profiles/subscription_downloader.h"
#include "support/http/dns_answer.h"
#include "support/http/test_certificate.h"
#include "support/state/test_program.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

QByteArray documentFor(const QByteArray& name) {
    return R"({"hosts":["https://)" + name + R"(.test"],"userAgent":")" + name + R"("})";
}

TEST(SiteConfig, TheDocumentIsFoundInsideUpToFourWrappings) {
    const QByteArray plain = R"({"a":1})";
    const auto inBase64 = [&](int times) {
        QByteArray text = plain;
        while (times-- > 0) {
            // Blanks and line breaks within base64 have to be ignored at every level, so each
            // layer gets some.
            text = text.toBase64().insert(4, "\r\n ");
        }
        return text;
    };
    for (const QByteArray& text : QByteArrayList{plain, "\xEF\xBB\xBF " + plain, R"({"status":"ok","data":{"a":1}})",
                                                 R"("{\"a\":1}")", R"({"data":"eyJhIjoxfQ"})", inBase64(4)}) {
        // QString::fromUtf8 drops a byte order mark at the very start. The added space keeps the
        // mark in the text and mid(1) then removes the space, so the parser itself has to deal
        // with it.
        EXPECT_EQ(parseRemoteConfigText(QString::fromUtf8(' ' + text).mid(1)), parseJsonObject(plain)) << text.data();
    }
    // Text that leads to no JSON object is refused, and so is a fifth layer of base64 around a
    // good one.
    for (const QByteArray& text : QByteArrayList{"", "[1]", "<html>", R"({"data":"?"})", "//79", inBase64(5)}) {
        EXPECT_EQ(parseRemoteConfigText(text), std::nullopt) << text.data();
    }
    // An array under data is not a wrapping, so the outer object is taken as the document.
    EXPECT_EQ(parseRemoteConfigText(R"({"data":[1]})"), parseJsonObject(R"({"data":[1]})"));
}

TEST(SiteConfig, UnfitValuesLeaveTheBaseAsItIs) {
    const PanelSiteConfig base{.configUrl = "https://own.test", .inviteLink = "https://old.test", .userAgent = "base"};
    const auto read = [&](const QString& members) {
        return parseRemoteConfig(parseJsonObject(('{' + members + '}').toUtf8()).value(), base);
    };
    // The plain http entry and the number are dropped, blanks and closing slashes are trimmed, and
    // b.test is then listed once. The first host left becomes apiBaseUrl.
    const auto hosts = read(R"("hosts":["http://a.test"," https://b.test/// ",7,"https://b.test","https://c.test/x"])");
    EXPECT_EQ(hosts.hosts, QStringList({"https://b.test", "https://c.test/x"}));
    EXPECT_EQ(hosts.apiBaseUrl, "https://b.test");
    // The sixteen unfit entries count too: the good host in seventeenth place is not reached, and
    // without a host the configuration is not usable.
    EXPECT_FALSE(isSiteConfigUsable(read(R"("hosts":[)" + QString("0,").repeated(16) + R"("https://late.test"])")));

    EXPECT_EQ(read(R"("Authentication":")" + QString(80, 'x') + '"').siteName, QString(80, 'x'));
    EXPECT_EQ(read(R"("Authentication":")" + QString(81, 'x') + '"').siteName, "Veltora");
    // The raw string passes the backslash on to the JSON parser, so the user agent really contains
    // a line break, which an HTTP header value cannot carry.
    const auto other = read(R"("userAgent":"a\nb","configUrl":"https://evil.test","InviteLink":"http://x.test")");
    EXPECT_EQ(other.userAgent, "base");
    // A document has no say in where configurations are fetched from.
    EXPECT_EQ(other.configUrl, "https://own.test");
    // An unfit invite link clears the base's value, unlike the user agent above, which falls back
    // to it.
    EXPECT_EQ(other.inviteLink, "");
    EXPECT_EQ(read(R"("InviteLink":" https://x.test/r/ ")").inviteLink, "https://x.test/r/");

    // FALSE in capitals and the number 0 switch off; text with a stray blank and the number 2 do
    // not.
    const auto switches = read(R"("TrafficDetails":"FALSE","notice":" false","exchange":2,"OnlineTicket":0)");
    EXPECT_TRUE(!switches.trafficDetails && switches.notice && switches.exchange && !switches.onlineTicket);

    EXPECT_EQ(normalizeDnsName(" Conf.Example.TEST. "), "conf.example.test");
    // A DNS label holds at most 63 characters, so the last name is one over.
    for (const QString& name : QStringList{"", "a..b", "-a.test", "https://a.test", QString(64, 'a') + ".test"}) {
        EXPECT_EQ(normalizeDnsName(name), "");
    }
}

class Bootstrap : public testing::Test, protected TestProgram {
protected:
    /// The user agent of the configuration that start-up goes on with, which tells the documents apart.
    QString bootstrap() {
        site.emplace(sources);
        await(site->bootstrapRemotePanelConfig());
        create();
        site->publishTo(container());
        return read(panelSiteConfigProvider)->userAgent;
    }

    // Members are destroyed in reverse order, so site goes before the sources it was built from,
    // and the server before the trust in its certificate.
    Subscription trust = trustTestCertificate();
    TestServer server{Tls::on};
    RemoteConfigSources sources{
        clock,
        preferences,
        {server.url("/dns").toString()},
        {.configUrl = server.url("/site").toString(), .txtDnsName = "site.test", .userAgent = "base"}};
    std::optional<SiteBootstrap> site;
};

TEST_F(Bootstrap, TheFirstUsableAnswerWinsIsAppliedAndOutlastsItsSources) {
    // The web address is left hanging, so start-up has to go on with the DNS answer and not wait
    // for both.
    server.stall("/site");
    server.on("/dns", txtResolver({documentFor("dns").toBase64()}));
    EXPECT_EQ(bootstrap(), "dns");
    EXPECT_EQ(read(httpRequestServiceProvider).effectiveUserAgent(), "dns");
    EXPECT_THAT(
        read(subscriptionDownloaderProvider).subscriptionCandidateUrls("https://dns.test/client/subscribe?token=t"),
        testing::Contains(HasText("https://dns.test/api/")));

    // With both sources cut off, the result can only come from what the earlier race stored.
    server.cutOff("/site");
    server.cutOff("/dns");
    EXPECT_EQ(await(sources.raceRemoteConfigSources()).userAgent, "dns");
}

TEST_F(Bootstrap, ACachedConfigurationStartsAtOnceAndIsRefreshedBehind) {
    await(preferences.write("xboard_remote_config_v1", QString(documentFor("cached"))));
    server.stall("/site");
    // This answer arrives but holds no usable host, so it cannot win, and the refresh has to go on
    // waiting for /site.
    server.on("/dns", txtResolver({R"({"hosts":["http://plain.test"]})"}));
    EXPECT_EQ(bootstrap(), "cached");

    ASSERT_TRUE(waitUntil([this] { return server.requests.size() == 2; }));
    findBy(server.requests, &ReceivedRequest::target, "/site")->answer({.body = documentFor("fresh")});
    EXPECT_TRUE(waitUntil([this] { return read(panelSiteConfigProvider)->userAgent == "fresh"; }));
    EXPECT_EQ(await(sources.readCachedRemoteConfig()).userAgent, "fresh");
}

TEST_F(Bootstrap, WhenNoSourceAnswersTheCacheIsAppliedAgainWithAFreshPanelClient) {
    await(preferences.write("xboard_remote_config_v1", QString(documentFor("cached"))));
    server.stall("/site");
    server.stall("/dns");
    EXPECT_EQ(bootstrap(), "cached");
    const auto started = read(panelSiteConfigProvider);
    const XboardClient* client = read(xboardClientProvider);

    ASSERT_TRUE(waitUntil([this] { return server.requests.size() == 2; }));
    for (const ReceivedRequest& request : server.requests) {
        request.answer({.status = 500});
    }
    // Pointers are compared here, as the contents of both configurations are the same. started
    // keeps the old object alive, so the new one cannot sit at its address.
    ASSERT_TRUE(waitUntil([&] { return read(panelSiteConfigProvider) != started; }));
    EXPECT_EQ(read(panelSiteConfigProvider)->userAgent, "cached");
    EXPECT_NE(read(xboardClientProvider), client);
}

TEST_F(Bootstrap, AnAnswerOverPlainHttpOrTooLargeOrNot200CountsAsNone) {
    TestServer plain;
    plain.answer("/", {.body = documentFor("plain")});
    // First a redirect to a server without TLS that has a usable document, then such a document
    // under status 201, then one padded beyond the limit. Trailing spaces are valid in JSON, so
    // the size alone rules the last one out.
    for (const TestResponse& response : {TestResponse{302, {{"Location", plain.url().toString()}}},
                                         {.status = 201, .body = documentFor("created")},
                                         {.body = documentFor("large") + QByteArray(remoteConfigLimit, ' ')}}) {
        server.answer("/site", response);
        // Getting base in each pass also shows that the pass before left nothing in the cache.
        EXPECT_EQ(bootstrap(), "base");
    }
}

} // namespace
} // namespace veltora::test
