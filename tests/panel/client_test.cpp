/*
 * Checks how XboardClient chooses among hosts, when it repeats a request on another one, which
 * errors it reports and when it withholds a request, and how the panel's JSON is read into values.
 * Local test servers play the hosts and record what reaches them, so a test can prove that
 * something was not sent. Time comes from a manual clock shared with the client: a limit runs out
 * only when a test advances it, and a test that waits for a timer must do so before advancing.
 */
#include "l10n/messages.h"
#include "panel/client/panel_json.h"
#include "panel/client/xboard_client.h"
#include "panel/session/account_records.h"
#include "support/http/test_server.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

constexpr const char* probePath = "/api/v1/guest/comm/config";

// Inserts data as raw JSON, so a string has to bring its own quotes: R"("first")" gives
// {"status":"success","data":"first"}.
TestResponse success(const QByteArray& data = "null") {
    return {.body = R"({"status":"success","data":)" + data + '}'};
}

// The first server answers the probe and the second leaves it hanging, so the first wins the
// choice of host. Any other path on the second answers "second", which makes a request that moved
// on visible in its result.
class PanelClient : public testing::Test {
protected:
    PanelClient() {
        first.answer(probePath, success());
        second.stall(probePath);
        second.fallback = [](const ReceivedRequest& request) { request.answer(success(R"("second")")); };
    }

    /// The answer, or the error with its status.
    QString outcomeOf(const XboardRequest& request) {
        try {
            return textFormOf(await(client.xboardRequest(request)));
        } catch (const XboardException& error) {
            // With a status the result reads like "Who? 401". Without one, as when the connection
            // was cut, it is the message alone.
            return errorText(error) + (error.statusCode ? QString(" %1").arg(*error.statusCode) : QString());
        }
    }

    // Probes are recorded like other requests, so the same count shows how often a host was
    // probed.
    static auto countOf(const TestServer& server, const QString& path) {
        return std::ranges::count(server.requests, path, &ReceivedRequest::path);
    }

    ManualClock clock;
    TestServer first;
    TestServer second;
    // Declared after the clock and the servers, because its initialiser uses them and it must be
    // destroyed before them.
    XboardClient client{clock, {.apiBaseUrl = second.origin() + '/', .hosts = {first.origin(), second.origin()}}};
};

TEST_F(PanelClient, TheFastestHostIsProbedOnceAndKeptForThreeMinutes) {
    first.answer("/a", success(R"("first")"));
    // Started but not awaited, so that two requests are under way before a host has been chosen.
    // They must share one probe, which the count below confirms.
    auto together = client.xboardRequest({.path = "/a"});
    EXPECT_EQ(outcomeOf({.path = "/a"}), "first");
    EXPECT_EQ(await(std::move(together)), "first");
    EXPECT_EQ(client.resolvePanelAssetUrl("/logo.png"), first.origin() + "/logo.png");

    // After 179 s the choice still holds and the probe count stays at 1. The next step is a full
    // 180 s, so the choice has expired however its age is counted, and a second probe follows.
    clock.advance(179s);
    outcomeOf({.path = "/a"});
    EXPECT_EQ(countOf(first, probePath), 1);
    clock.advance(180s);
    outcomeOf({.path = "/a"});
    EXPECT_EQ(countOf(first, probePath), 2);
}

TEST_F(PanelClient, OnlyARequestThatChangesNothingFailsOver) {
    struct Case {
        QByteArray method;
        QString path;
        std::optional<TestResponse> answer;
        QString outcome;
    };
    const QString cutOff = "Unable to connect to Xboard";
    // A GET moves on after a 404, a 503 or a cut connection, but a 401, a 422 or a "fail" in a 200
    // is the panel's answer and is reported. For the 422 the first usable entry of errors wins
    // over message: a is null, so b gives "One". The last two paths change something on the server
    // although they are GETs, so they are treated like the POSTs.
    const QList<Case> cases{
        {"GET", "/a", TestResponse{404}, "second"},
        {"GET", "/b", TestResponse{503}, "second"},
        {"GET", "/c", std::nullopt, "second"},
        {"GET", "/d", TestResponse{401, {}, R"({"message":"Who?"})"}, "Who? 401"},
        {"GET", "/e", TestResponse{200, {}, R"({"status":"fail","message":"No"})"}, "No 200"},
        {"GET", "/f", TestResponse{422, {}, R"({"message":"M","errors":{"a":null,"b":["One","Two"]}})"}, "One 422"},
        {"POST", "/g", TestResponse{500, {}, R"({"x":1})"}, "Xboard request failed 500"},
        {"POST", "/h", std::nullopt, cutOff},
        {"GET", "/api/v1/user/resetSecurity", std::nullopt, cutOff},
        {"GET", "/api/v1/user/invite/save", std::nullopt, cutOff}};
    for (const auto& [method, path, answer, outcome] : cases) {
        // Lets the choice of host expire, so that each case probes again and starts at the first
        // server, whatever the case before it did.
        clock.advance(180s);
        answer ? first.answer(path, *answer) : first.cutOff(path);
        EXPECT_EQ(outcomeOf({.method = method, .path = path}), outcome) << qPrintable(path);
        if (outcome != "second") {
            // One request over both servers together: a failed write was neither repeated on the
            // same host nor sent to the other, where it could have taken effect twice.
            EXPECT_EQ(countOf(first, path) + countOf(second, path), 1) << qPrintable(path);
        }
    }
}

TEST_F(PanelClient, AWriteMovesOnOnlyWhenNoConnectionCameAbout) {
    const SilentServer silent;
    XboardClient slow(clock, {.apiBaseUrl = silent.url().toString(), .hosts = {second.origin()}});
    auto answer = slow.xboardRequest({.method = "POST", .path = "/pay", .data = json::object{{"id", 1}}});
    for (const auto limit : {6s, 15s}) {
        // The client must have set its timer before the clock moves; time advanced earlier would
        // not count towards it. The two limits run out one after the other, and only then may the
        // payment go to the next host.
        ASSERT_TRUE(waitUntil([&] { return clock.hasTimerIn(limit); }));
        clock.advance(limit);
    }
    EXPECT_EQ(await(std::move(answer)), "second");
    // The body has to survive the move to the other host unchanged.
    EXPECT_EQ(second.requests.last().body, R"({"id":1})");
}

TEST_F(PanelClient, SendsTheAuthorisationAsItIsAndNeverToAnUntrustedServer) {
    XboardClient single(clock, {.apiBaseUrl = second.origin() + "/AppConnect/"});
    // Without authentication data the request fails inside the client, before anything is sent.
    EXPECT_EQ(errorOf(single.fetch("/api/v1/user/info")), "Missing Xboard authentication data");
    EXPECT_THAT(second.requests, testing::IsEmpty());
    single.authData = "token";
    await(single.xboardRequest({.path = "/api/v1/user/info", .authenticated = true, .query = {{"id", "a+b&c"}}}));
    // The base address has a path of its own, which takes the place of /api/v1. The + and & in the
    // value are escaped, or the server would read a space and a second parameter.
    EXPECT_EQ(second.requests.last().target, "/AppConnect/user/info?id=a%2Bb%26c");
    EXPECT_EQ(second.requests.last().headers.value("Authorization"), "token");
    // A path without a leading slash is joined to the base with exactly one.
    await(single.xboardRequest({.path = "user/plan/fetch", .authenticated = true}));
    EXPECT_EQ(second.requests.last().target, "/AppConnect/user/plan/fetch");

    // The test certificate is not trusted here, so the connection fails during the TLS handshake
    // and the request with its token never leaves.
    TestServer untrusted(Tls::on);
    XboardClient wary(clock, {.apiBaseUrl = untrusted.origin()});
    wary.authData = "token";
    EXPECT_NE(errorOf(wary.fetch("/a")), "(no error)");
    EXPECT_THAT(untrusted.requests, testing::IsEmpty());

    EXPECT_EQ(errorOf(XboardClient(clock, {}).fetch("/a")), "Xboard API host is not configured");
}

TEST_F(PanelClient, SaysWhatIsWrongWithThePanelsCertificateOrTheProxy) {
    TestServer untrusted(Tls::on);
    EXPECT_EQ(errorOf(XboardClient(clock, {.apiBaseUrl = untrusted.origin()}).xboardRequest({.path = "/a"})),
              messages::certificateSelfSigned());

    TestServer asksForPassword;
    // Answers whatever it is asked with 407, which is how a proxy demands a password. The second
    // proxy is a port that refuses connections.
    asksForPassword.fallback = [](const ReceivedRequest& request) { request.answer({.status = 407}); };
    const std::pair<quint16, QString> proxies[] = {{asksForPassword.port(), messages::proxyRequiresAuthentication()},
                                                   {refusingUrl().port(), messages::proxyRefusedConnection()}};
    for (const auto& [port, text] : proxies) {
        XboardClient proxied(clock, {.apiBaseUrl = first.origin()}, [port](const QUrl&) {
            return QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", port);
        });
        EXPECT_EQ(errorOf(proxied.xboardRequest({.path = "/a"})), text);
    }
    // A failing proxy must not be bypassed by a direct connection to the panel.
    EXPECT_EQ(countOf(first, "/a"), 0);
}

TEST_F(PanelClient, ATrickledAnswerTimesOutWithinTheClientsLimits) {
    // Promises 999 bytes and sends only the header, so the answer stays incomplete while the loop
    // feeds it single bytes.
    first.on("/slow",
             [](const ReceivedRequest& request) { request.write("HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n"); });
    XboardClient single(clock, {.apiBaseUrl = first.origin()});
    auto answer = single.xboardRequest({.path = "/slow"});
    ASSERT_TRUE(waitUntil([&] { return countOf(first, "/slow") == 1 && clock.hasTimerIn(30s); }));
    const ReceivedRequest slow = first.requestsTo("/slow")[0];
    Milliseconds elapsed = 0ms;
    // The bound of 60 s ends the loop if the client never gives up, so that the test fails with a
    // message and does not hang.
    while (!answer.isReady() && elapsed < 60s) {
        clock.advance(500ms);
        elapsed += 500ms;
        if (!answer.isReady()) {
            slow.write("x");
            // Each byte has to leave the server and be seen by the client before time moves on.
            // Otherwise the client would look idle, and the test would not show that arriving data
            // fails to extend the limit.
            ASSERT_TRUE(waitUntil([&] { return answer.isReady() || slow.socket->bytesToWrite() == 0; }));
            processPendingEvents();
        }
    }
    // Less than 1 KiB a second over the receive time-out of 30 s.
    ASSERT_TRUE(answer.isReady()) << "still waiting after " << elapsed.count() << " ms, one byte every half second";
    // 60 steps of 500 ms, with 59 bytes of the body sent by then.
    EXPECT_EQ(elapsed, 30s);
    EXPECT_EQ(errorOf(std::move(answer)), "Xboard request timed out");
}

TEST_F(PanelClient, NeverFollowsTheSecurePanelToPlainHttp) {
    // With the certificate trusted the handshake succeeds, so the redirect is the only thing left
    // that can fail. The result is kept in a variable for the whole test.
    const auto trust = trustTestCertificate();
    TestServer secure(Tls::on);
    secure.fallback = [this](const ReceivedRequest& request) {
        // The same path on the second server, which speaks plain HTTP. Both the POST and the GET
        // must stop here, and the second server must see neither.
        request.answer({.status = 303, .headers = {{"Location", second.origin() + request.target}}});
    };
    XboardClient single(clock, {.apiBaseUrl = secure.origin()});
    EXPECT_EQ(errorOf(single.xboardRequest({.method = "POST", .path = "/passport/auth/login"})),
              messages::redirectToHttp());
    EXPECT_EQ(errorOf(single.xboardRequest({.path = "/user/info"})), messages::redirectToHttp());
    EXPECT_THAT(second.requests, testing::IsEmpty());
}

TEST(PanelJson, OddValuesAreReadLenientlyAndThoseOutOfRangeGiveTheDefault) {
    // Halves round away from zero, and text is trimmed and read as a number. 18446744073709551615
    // is beyond a signed 64-bit integer and gives the default. 9007199254740993 is 2^53 + 1, which
    // a double cannot hold, so whole numbers must not be read through one.
    const QList<std::pair<const char*, qint64>> numbers{{"2.5", 3},
                                                        {"-2.5", -3},
                                                        {R"(" 7 ")", 7},
                                                        {R"("1.6")", 2},
                                                        {"1e300", -1},
                                                        {R"("NaN")", -1},
                                                        {"true", -1},
                                                        {"null", -1},
                                                        {"18446744073709551615", -1},
                                                        {"9007199254740993", 9007199254740993}};
    for (const auto& [text, number] : numbers) {
        EXPECT_EQ(parseFlexibleInt(parseJson(text), -1), number) << text;
    }
    // Seconds, milliseconds, digits in a string and ISO text all name the same instant; the size
    // of the number tells milliseconds from seconds.
    for (const char* text : {"1700000000", "1700000000000", R"("1700000000")", R"("2023-11-14T22:13:20Z")"}) {
        EXPECT_EQ(parseFlexibleDate(parseJson(text)), QDateTime::fromSecsSinceEpoch(1'700'000'000)) << text;
    }
    for (const char* text : {"0", "-5", "9000000000000000000", R"("soon")", "null"}) {
        EXPECT_EQ(parseFlexibleDate(parseJson(text)), std::nullopt) << text;
    }

    // The suffixes are split at semicolons, commas and spaces, stripped of their @ and put in
    // lower case. a_b.test falls out for its underscore, com for having no dot, and the second
    // b.test as a duplicate.
    const GuestConfig guest = readGuestConfig(parseJson(
        R"({"is_recaptcha":1,"stop_register":"1","email_whitelist_suffix":"@Mail.TEST; b.test ,a_b.test com b.test"})"));
    EXPECT_TRUE(guest.captcha && !guest.registrationOpen);
    EXPECT_EQ(guest.emailWhitelistSuffixes, QStringList({"mail.test", "b.test"}));
    // "99.6" is rounded to 100 and the negative price is dropped. The result has the month before
    // the year although the JSON names them the other way round.
    EXPECT_EQ(readPanelPlan(parseJson(R"({"year_price":"99.6","month_price":1000,"onetime_price":-1})")).prices,
              QList<PlanPrice>({{"month_price", 1000}, {"year_price", 100}}));
}

} // namespace
} // namespace veltora::test
