/*
 * Checks DNS TXT messages as bytes, then the lookups that fetch over HTTPS: TXT records, the
 * public address and the update announcement, which itself arrives as a TXT record. The Lookups
 * tests run a real HttpClient against a local TLS server whose replies are set before a lookup
 * starts. server.requests gathers what arrived in order over the whole test, so counts include
 * earlier lookups. Time limits follow the manual clock and pass when a test advances it.
 */
#include "core/lookups/dns_message.h"
#include "core/lookups/dns_over_https.h"
#include "core/lookups/public_ip.h"
#include "core/lookups/update_check.h"
#include "support/http/dns_answer.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

using testing::ElementsAre;

TEST(DnsMessage, BuildsAQueryOnlyForAValidName) {
    // The id 1234, flags 0100 that ask for recursion, one question and three zero counts; then the
    // labels 02 "_a" and 02 "bc", the closing 00, type 0010 for TXT and class 0001. The trailing
    // dot adds no label.
    EXPECT_EQ(buildTxtQuery("_a.bc.", 0x1234).toHex(), "123401000001000000000000025f610262630000100001");
    EXPECT_THAT(buildTxtQuery("bücher.test", 1), HasText("xn--bcher-kva"));
    // A label may have at most 63 bytes, so 64 are refused. The last name has short labels, but
    // its 257 characters exceed the limit for a whole name.
    for (const QString& name : QStringList{"", "a..b", QString(64, 'a'), QString("abc.").repeated(64) + "d"}) {
        EXPECT_EQ(errorOf([&] { buildTxtQuery(name, 1); }), "Invalid DNS name") << name.toStdString();
    }
}

TEST(DnsMessage, ReadsWholeAnswersAndRefusesDamagedOnes) {
    // 200 letters of two bytes each make 400 bytes, while one piece of a TXT record holds at most
    // 255. The pieces must be joined before decoding, since a full piece of 255 bytes ends inside
    // a letter.
    const QString longText(200, u'é');
    const QByteArray answer = txtAnswerTo(buildTxtQuery("a.test", 7), {"one", longText.toUtf8()});
    EXPECT_THAT(parseTxtAnswer(answer, 7), ElementsAre("one", longText));

    const auto failureOf = [](const QByteArray& bytes) { return errorOf([&] { parseTxtAnswer(bytes, 7); }); };
    // Overwrites bytes without changing the length, so the rest of the answer stays where it was.
    const auto with = [&](qsizetype position, const QByteArray& bytes) {
        return QByteArray(answer).replace(position, bytes.size(), bytes);
    };
    EXPECT_EQ(failureOf(with(1, "\x08")), "Malformed DNS answer") << "another id";
    EXPECT_EQ(failureOf(with(2, "\x01")), "Malformed DNS answer") << "a query";
    EXPECT_EQ(failureOf(with(2, "\x83")), "Malformed DNS answer") << "truncated";
    EXPECT_EQ(failureOf(with(3, "\x83")), "The DNS server answered with error 3");
    // The length before "one" grows from 3 to 4, one byte more than the record holds.
    EXPECT_EQ(failureOf(with(answer.indexOf("one") - 1, "\x04")), "Malformed DNS answer")
        << "a piece beyond its record";
    // Twelve bytes of header and twelve of question put the answer's name at offset 24, and C0 18
    // points to offset 24. The parser must skip the name, as following it would never end.
    EXPECT_EQ(failureOf(with(24, "\xC0\x18")), "(no error)") << "a name that points at itself";
    for (qsizetype size = 0; size < answer.size(); ++size) {
        ASSERT_EQ(failureOf(answer.first(size)), "Malformed DNS answer") << size;
    }
}

struct Lookups : testing::Test {
    ManualClock clock;
    HttpClient client{clock};
    Subscription trust = trustTestCertificate();
    TestServer server{Tls::on};

    QStringList urls(const QStringList& paths) const {
        return mapped(paths, [this](const QString& path) { return server.url(path).toString(); });
    }

    // Replaces the handler of "/" on each call and returns the task unawaited, so that a test can
    // expect either a value or an error.
    auto checkAnnouncing(const QByteArray& record) {
        server.on("/", txtResolver({record}));
        return checkForUpdate(&client, "update.test", urls({"/"}), "4.2.0");
    }
};

TEST_F(Lookups, AsksTheResolversInTurnUntilOneHasARecord) {
    server.on("/none", txtResolver({}));
    server.on("/good", txtResolver({"a", "b"}));
    EXPECT_THAT(await(resolveTxtOverHttps(&client, "a.test", urls({"/missing", "/none", "/good", "/unasked"}))),
                ElementsAre("a", "b"));
    ASSERT_EQ(server.requests.size(), 3);
    const ReceivedRequest& request = server.requests.last();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.value("Accept"), "application/dns-message");
    EXPECT_EQ(request.headers.value("Content-Type"), "application/dns-message");
}

TEST_F(Lookups, RefusesAnAnswerThatIsEmptyTooLongOrNotFromHttps) {
    TestServer plain;
    plain.fallback = txtResolver({"forged"});
    server.answer("/empty", {});
    // One byte more than the 65535 that a DNS message can have.
    server.answer("/long", {.body = QByteArray(65536, 'x')});
    server.answer("/away", {.status = 303, .headers = {{"Location", plain.url("/moved").toString()}}});
    plain.answer("/moved", {.body = "forged"});
    for (const QString& resolver : urls({"/empty", "/long"}) + QStringList{plain.url().toString()}) {
        // The message gives the reason of the last resolver asked, not that of /missing.
        EXPECT_EQ(errorOf(resolveTxtOverHttps(&client, "a.test", urls({"/missing"}) << resolver)),
                  "Unable to resolve DNS TXT config: Invalid DNS-over-HTTPS response");
    }
    // The client refuses to follow it, so nothing is asked in the clear.
    EXPECT_EQ(errorOf(resolveTxtOverHttps(&client, "a.test", urls({"/missing", "/away"}))),
              "Unable to resolve DNS TXT config: Refused a redirect from https to http");
    EXPECT_TRUE(plain.requestsTo("/moved").isEmpty());
}

TEST_F(Lookups, ReadsTheUsualSpellingsOfThePublicIp) {
    const auto lookUp = [this](const QByteArray& body) {
        server.answer("/", {.body = body});
        return await(lookUpPublicIp(&client, urls({"/"}), {}));
    };
    for (const char* body :
         {R"({"ip": "1.2.3.4", "country": "DE"})", R"({"query": "1.2.3.4", "country": "Germany", "countryCode": "DE"})",
          R"({"ip": "1.2.3.4", "location": {"country_code": "DE"}})"}) {
        EXPECT_EQ(lookUp(body), (IpInfo{"1.2.3.4", "DE"})) << body;
    }
    for (const char* body : {"<html>", "[]", R"({"ip": "limit reached", "cc": "DE"})", R"({"ip": "1.2.3.4"})"}) {
        EXPECT_EQ(lookUp(body), std::nullopt) << body;
    }
    EXPECT_EQ(await(lookUpPublicIp(&client, {}, {})), std::nullopt);
}

TEST_F(Lookups, TheFirstPublicIpWinsAndTheOtherRequestsAreDropped) {
    server.stall("/");
    auto lookUp = lookUpPublicIp(&client, urls({"/", "/", "/"}), {});
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 3; }));
    // A refusal does not settle the race; the next usable answer does, and the third connection
    // must then be closed.
    server.requests[0].answer({.status = 429});
    server.requests[1].answer({.body = R"({"ip": "::1", "cc": "JP"})"});
    EXPECT_EQ(await(std::move(lookUp)), (IpInfo{"::1", "JP"}));
    EXPECT_TRUE(waitUntil([&] { return !server.requests[2].isConnected(); }));

    const CancelToken token;
    auto cancelled = lookUpPublicIp(&client, urls({"/"}), token);
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 4; }));
    token.cancel();
    EXPECT_EQ(await(std::move(cancelled)), std::nullopt);
}

TEST_F(Lookups, OnlyANewerVersionIsAnUpdate) {
    // Sent as Base64 here and as bare JSON below; both are read. Only the lines that start with a
    // dash, indented or not, become notes, and a later dash stays in the text.
    const QByteArray announcement =
        R"({"tagName": "v4.10", "notes": "News\r\n- One\r\n - Two - 2\nThanks", "html_url": "https://a.test/get"})";
    const UpdateInfo update = await(checkAnnouncing(announcement.toBase64())).value();
    EXPECT_EQ(update.version, "v4.10");
    EXPECT_EQ(update.downloadUrl, "https://a.test/get");
    EXPECT_THAT(releaseNotesOf(update), ElementsAre("One", "Two - 2"));

    // Versions compare by number, so 4.10 is above 4.2.0, and missing parts count as zero, which
    // makes 4.2 equal to 4.2.0.
    for (const QByteArray version : {"4.2", "4.2.0.0", "4.2.0-beta", "3.99.1"}) {
        EXPECT_EQ(await(checkAnnouncing(R"({"version": ")" + version + "\"}")), std::nullopt) << version.constData();
    }
    EXPECT_EQ(await(checkForUpdate(&client, "", urls({"/missing"}), "1")), std::nullopt);
}

TEST_F(Lookups, OnlyAWebAddressIsOfferedForTheDownload) {
    for (const QByteArray url : {"file://host/bin/sh", "javascript:alert(1)", "smb://a.test/x", "/bin/sh", "https:"}) {
        // The update itself is still reported; just its address is emptied.
        EXPECT_EQ(await(checkAnnouncing(R"({"version": "5", "url": ")" + url + "\"}")).value().downloadUrl, "");
    }
}

TEST_F(Lookups, AFailedUpdateCheckIsNotTakenForNoUpdate) {
    const LogRecorder log;
    for (const char* record : {"v=spf1", "{broken}", "{}", R"({"version": "latest"})"}) {
        EXPECT_THROW(await(checkAnnouncing(record)), Error) << record;
    }
    server.stall("/");
    // The four checks above left requests behind, which would end the wait below before the
    // stalled one arrives.
    server.requests.clear();
    auto stalled = checkForUpdate(&client, "update.test", urls({"/"}), "1");
    ASSERT_TRUE(waitUntil([&] { return !server.requests.isEmpty(); }));
    clock.advance(20s);
    EXPECT_THAT(errorOf(std::move(stalled)), HasText("Unable to resolve DNS TXT config"));
    // Four bad records and one timeout make five.
    EXPECT_TRUE(waitUntil([&] { return log.text().count("checkForUpdate failed") == 5; }));
}

} // namespace
} // namespace veltora::test
