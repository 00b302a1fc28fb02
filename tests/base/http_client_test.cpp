/*
 * Runs the HTTP client against small servers on this machine and checks what arrives there, what
 * comes back and which kind of error a failure is reported as. The servers run in the same event
 * loop as the client, so a test alternates between waiting for an event and moving a hand-driven
 * clock, which lets time-outs of seconds or minutes pass at once. The order matters: the client
 * must have armed its timer before the clock moves, or the time passes unnoticed. Tests that
 * change environment variables or trust keep a guard object for as long as the change should hold.
 */
#include "base/http/rate_window.h"
#include "http_fixture.h"

#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace veltora::test {
namespace {

using enum HttpErrorKind;

// The names differ in case on purpose: the method goes in as "post" and must arrive as POST, and
// "accept" and "X-Name" are looked up in another spelling. The query must keep %2B as written,
// since a decoded plus sign can be read as a space.
TEST_F(Http, CarriesHeadersAndBodiesButNoCookies) {
    server.answer("/", {.status = 201, .headers = {{"Set-Cookie", "a=b"}, {"X-Name", "节点"}}, .body = "made"});
    const QByteArray body(300'000, 'x');
    const HttpResponse response = await(client.send(
        {.method = "post", .url = server.url("/?a=%2B"), .body = body, .options = {.headers = {{"accept", "*/*"}}}}));
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "made");
    EXPECT_EQ(response.headers.value("x-name"), "节点");

    // The first answer set a cookie, so this second request is the one that would carry it back if
    // the client kept any.
    await(client.get(server.url()));
    // Taken only after the second request has been recorded, so the list no longer grows while
    // this reference points into it.
    const ReceivedRequest& post = server.requests[0];
    EXPECT_EQ(post.method + post.target, "POST/?a=%2B");
    EXPECT_TRUE(post.body == body);
    EXPECT_EQ(post.headers.value("Accept"), "*/*");
    EXPECT_EQ(post.headers.value("User-Agent"), "client");
    EXPECT_EQ(server.requests[1].headers.value("Cookie"), std::nullopt);
}

TEST_F(Http, AnOptionThatCurlRefusesEndsTheRequestAndSaysWhich) {
    // curl takes no string option longer than 8 MB: here the address, and with it nothing else of the request.
    server.answer("/", {.body = "here"});
    QUrl url = server.url("/");
    // 9 * 1024 * 1024 is 9,437,184 characters, which puts the address over the limit whatever the
    // rest of it adds.
    url.setQuery("q=" + QString(9 * 1024 * 1024, 'a'));
    const HttpError error = failureOf(client.get(url));
    EXPECT_THAT(errorText(error).toStdString(), testing::HasSubstr("CURLOPT_URL"))
        << errorText(error).left(200).toStdString();
    EXPECT_TRUE(server.requests.empty());
    // And the client goes on as before.
    EXPECT_EQ(await(client.get(server.url("/"))).body, "here");
}

TEST_F(Http, AnErrorStatusComesWithItsResponse) {
    // Each status is tried with and without a login challenge, since a challenge on a 401 could
    // lead a client to treat it differently. Both must end in the same error, with the response
    // attached.
    for (const HttpHeaders& headers : {HttpHeaders{}, HttpHeaders{{"WWW-Authenticate", "Basic realm=\"x\""}}}) {
        for (const int status : {401, 403, 404, 422, 500}) {
            server.answer("/", {.status = status, .headers = headers, .body = "why"});
            for (const HttpRequest& request : requestsTo(server.url("/?token=secret"))) {
                const HttpError error = failureOf(client.send(request));
                // An ASSERT rather than an EXPECT, because the next lines dereference the
                // response, which an error of another kind need not have.
                ASSERT_THAT(error, Failed(badResponse, true)) << status;
                EXPECT_EQ(error.response->status, status);
                EXPECT_EQ(error.response->body, "why");
                // The query of the address holds the token, so this fails as soon as the error
                // text quotes the whole address.
                EXPECT_FALSE(errorText(error).contains("secret"));
            }
        }
    }
    // 202 counts as a success by itself; only the required status of 200 turns it into a failure.
    server.answer("/", {.status = 202});
    EXPECT_THAT(failureOf(client.get(server.url(), {.requiredStatus = 200})), Failed(badResponse, true));
}

// Goes through the stages of a request in turn. The flag given to Failed is false where the
// connection was never made and true once part of the request may have gone out, which tells a
// caller whether a repeat could do the work twice.
TEST_F(Http, TellsWhereARequestGotStuck) {
    const SilentServer silent;
    for (const HttpRequest& request : requestsTo(silent.url())) {
        EXPECT_THAT(failureAfter(1s, client.send(request)), Failed(connectTimeout, false));
    }
    for (const HttpRequest& request : requestsTo(refusingUrl("https"))) {
        EXPECT_THAT(failureOf(client.send(request)), Failed(connectionError, false));
    }
    // Over plain http there is no handshake to wait for, so the same silent server now counts as
    // connected, and the wait is for the answer: 3 s instead of the 1 s above.
    for (const HttpRequest& request : requestsTo(silent.url("http"))) {
        EXPECT_THAT(failureAfter(3s, client.send(request)), Failed(receiveTimeout, true));
    }
    // The body is far larger than the socket buffers, so with nobody reading at the other end the
    // sending itself stalls. A small body would vanish into the buffers and end as a receive
    // time-out instead.
    const HttpRequest upload{.method = "PUT", .url = silent.url("http"), .body = QByteArray(64'000'000, 'x')};
    EXPECT_THAT(failureAfter(2s, client.send(upload)), Failed(sendTimeout, true));

    // The redirect leads to the silent server, where the new connection gets stuck after 1 s. It
    // is still reported as a receive time-out that may have reached the server, because the first
    // server already has the order.
    server.answer("/", redirectTo(silent.url().toString(), 303));
    auto redirected = client.send({.method = "POST", .url = server.url(), .body = "order"});
    ASSERT_TRUE(waitUntil([&] { return !server.requests.isEmpty(); }));
    EXPECT_THAT(failureAfter(1s, std::move(redirected)), Failed(receiveTimeout, true));
}

TEST_F(Http, ASlowButSteadyDownloadGoesOnPastItsTimeoutsUntilTheWholeLimit) {
    server.stall("/");
    qint64 received = 0;
    // The listener writes to a local variable, which therefore has to outlive both downloads
    // below.
    const HttpOptions counted{.onDownloadProgress = [&](qint64 count, qint64 /*total*/) { received = count; }};
    // 1.5 KiB a second, over a receive time-out of 3 s: longer than all the fixture's time-outs together.
    constexpr qsizetype piece = 768;
    constexpr int pieces = 40;
    auto task = client.get(server.url(), counted);
    // The 3 s timer shows that the client is now waiting for the answer. Moving the clock before
    // that would not count against the receive time-out.
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1 && clock.hasTimerIn(3s); }));
    const ReceivedRequest download = server.requests[0];
    download.write(QByteArray("HTTP/1.1 200 OK\r\nContent-Length: ") + QByteArray::number(piece * pieces) + "\r\n\r\n");
    // 40 pieces at 500 ms take 20 s, well past the 3 s window. Any 3 s hold about six pieces, or
    // 4608 bytes, so the rate stays above the limit.
    for (int index = 0; index < pieces; ++index) {
        clock.advance(500ms);
        ASSERT_FALSE(task.isReady()) << index;
        download.write(QByteArray(piece, 'x'));
        // Waits until the client has counted the piece, so that it is booked at the present time.
        // Otherwise the next advance could come first and make the download look slower than it
        // is.
        ASSERT_TRUE(waitUntil([&] { return received == piece * (index + 1); }));
    }
    EXPECT_EQ(await(std::move(task)).body.size(), piece * pieces);

    // At that rate a download still ends after ten minutes in all.
    server.requests.clear();
    // The list was emptied before this, so a size of 1 below again means that this new request has
    // arrived.
    auto endless = client.get(server.url(), counted);
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1 && clock.hasTimerIn(3s); }));
    server.requests[0].write("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n");
    Milliseconds elapsed = 0ms;
    // 3 KiB every 2 s is the same 1.5 KiB a second. In ten minutes that makes 300 steps and
    // 921,600 bytes, far from the announced 100,000,000, so only the overall limit can end it. The
    // bound of 11 minutes keeps the loop finite if that limit fails.
    while (!endless.isReady() && elapsed < 11min) {
        clock.advance(2s);
        elapsed += 2s;
        server.requests[0].write(QByteArray(3 * 1024, 'x'));
        processPendingEvents();
    }
    EXPECT_EQ(elapsed, 10min);
    EXPECT_THAT(failureOf(std::move(endless)), Failed(receiveTimeout, true));
}

// Receiving something now and then must not keep a request alive. The trickle starts at three
// places, since the status line, the headers and the body could each restart the time-out, and the
// redirected request checks that the hop before does not disturb the count.
TEST_F(Http, AnAnswerTrickledByteByByteEndsWithinTheReceiveTimeout) {
    server.stall("/");
    server.answer("/moved", redirectTo("/"));
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n";
    const QByteArray answer = head + QByteArray(100, 'x');
    // Long enough for the status line to come whole meanwhile, which must not open the window anew.
    constexpr Milliseconds timeout = 10s;
    // How much of the answer comes at once, before one byte every half second.
    const std::pair<const char*, qsizetype> trickles[] = {
        {"the status line", 0}, {"a header line", 17}, {"the body", head.size()}};
    const QList<HttpRequest> requests = requestsTo(server.url()) + QList<HttpRequest>{{.url = server.url("/moved")}};
    // A copy, because each request gets its own receive time-out.
    for (HttpRequest request : requests) {
        request.options.receiveTimeout = timeout;
        for (const auto& [name, atOnce] : trickles) {
            const std::string what = name + (' ' + request.method + ' ' + request.url.path().toLatin1()).toStdString();
            server.requests.clear();
            auto task = client.send(request);
            // Asks for requests to "/" only: the redirected case calls at "/moved" first, and that
            // one is answered without being held up.
            ASSERT_TRUE(waitUntil([&] { return !server.requestsTo("/").isEmpty() && clock.hasTimerIn(timeout); }))
                << what;
            const ReceivedRequest trickled = server.requestsTo("/")[0];
            trickled.write(answer.first(atOnce));
            Milliseconds elapsed = 0ms;
            // The first byte goes out at 0 ms and each turn adds 500 ms, so the 10 s are over
            // after 20 turns. The whole answer has 140 bytes, so even with the 40 bytes of the
            // head sent at once there is plenty left, and the limit of twice the time-out stops a
            // client that never gives up.
            for (qsizetype sent = atOnce; !task.isReady() && sent < answer.size() && elapsed <= 2 * timeout; ++sent) {
                trickled.write(answer.sliced(sent, 1));
                // The client has read the byte before the clock moves on.
                ASSERT_TRUE(waitUntil([&] { return task.isReady() || trickled.socket->bytesToWrite() == 0; }));
                // An empty write buffer only shows that the server's socket has handed the byte
                // on; this lets the client take it in before the clock moves.
                processPendingEvents();
                clock.advance(500ms);
                elapsed += 500ms;
            }
            ASSERT_TRUE(task.isReady()) << what << ": still running after " << elapsed.count() << " ms, in which "
                                        << trickled.socket->bytesToWrite() << " bytes were still to go out";
            // Exactly the time-out: a later end would mean that some byte had opened the window
            // anew, an earlier one that the window began too soon.
            EXPECT_EQ(elapsed, timeout) << what;
            const HttpError error = failureOf(std::move(task));
            EXPECT_THAT(error, Failed(receiveTimeout, true)) << what;
            EXPECT_EQ(errorText(error), "The response came too slowly") << what;
            EXPECT_EQ(error.failure, HttpFailure::tooSlow) << what;
        }
    }
}

// The due time is one window after the latest moment from which at least 3 KiB have come, or after
// the first byte if there is no such moment. With 1536 bytes every 500 ms up to 2500, the last two
// arrivals make up 3072, so the count starts at 2000 and the answer is due at 5000.
TEST(RateWindow, AnAnswerFallsShortOnceAWindowSinceItsFirstByteHoldsTooLittle) {
    struct Case {
        const char* name;
        // When the first byte came, in milliseconds; without it there is no due time at all.
        std::optional<qint64> begun;
        // Pairs of a time in milliseconds and the number of bytes that came then, in order of
        // time.
        QList<std::pair<qint64, qint64>> arrivals;
        // In "a pause after plenty" this stays at 3000 although a byte comes at 9000: a late
        // arrival does not excuse a window that already fell short.
        std::optional<qint64> due;
    };
    // A window of 3 s, in which 3 KiB must come.
    const Case cases[] = {
        {"nothing yet", std::nullopt, {}, std::nullopt},
        {"a first byte alone", 100, {}, 3100},
        {"a line that came whole long after its first byte", 100, {{8500, 17}}, 3100},
        {"a trickle", 0, {{500, 1}, {1000, 1}, {1500, 1}, {2000, 1}}, 3000},
        {"enough at once", 0, {{2900, 10'000}}, 5900},
        {"1.5 KiB every half second",
         0,
         {{0, 1536}, {500, 1536}, {1000, 1536}, {1500, 1536}, {2000, 1536}, {2500, 1536}},
         5000},
        {"a pause after plenty", 0, {{0, 100'000}, {9000, 1}}, 3000},
        {"arrivals at the same moment count together", 0, {{1000, 1024}, {1000, 1024}, {1000, 1024}}, 4000},
    };
    for (const Case& item : cases) {
        RateWindow window(3000);
        if (item.begun) {
            window.begin(*item.begun);
        }
        for (const auto& [at, count] : item.arrivals) {
            window.arrive(at, count);
        }
        EXPECT_EQ(window.dueAt(), item.due) << item.name;
    }
}

// The server takes the request and hangs up without an answer, so the client cannot know whether
// it was carried out.
TEST_F(Http, ARequestThatChangesDataIsNeverSentTwice) {
    const auto trust = trustTestCertificate();
    for (const Tls tls : {Tls::off, Tls::on}) {
        TestServer rude(tls);
        rude.cutOff("/");
        // The first of the requests is left out, so that only those that change data are tried.
        for (const HttpRequest& request : requestsTo(rude.url()).sliced(1)) {
            rude.requests.clear();
            EXPECT_THAT(failureOf(client.send(request)), Failed(connectionError, true));
            // The error would look the same after a silent second attempt; only the count on the
            // server tells them apart.
            EXPECT_EQ(rude.requests.size(), 1);
        }
    }
}

TEST_F(Http, VerifiesCertificatesAndTrustsTheNamedFile) {
    TestServer secure(Tls::on);
    secure.answer("/", {.body = "safe"});
    for (const HttpRequest& request : requestsTo(secure.url())) {
        EXPECT_THAT(failureOf(client.send(request)), Failed(badCertificate, false));
    }
    EXPECT_TRUE(secure.requests.isEmpty());

    {
        // The trust holds for this block only, so that the checks after it start without it.
        const auto trust = trustTestCertificate();
        EXPECT_EQ(await(client.get(secure.url())).body, "safe");
    }

    // A named authority that does not vouch for it: the system's are asked next, and refuse it as well.
    QTemporaryFile other;
    ASSERT_TRUE(other.open());
    // If the system lists no authorities, value(0) yields an empty certificate instead of reading
    // past the end.
    other.write(QSslConfiguration::systemCaCertificates().value(0).toPem());
    // Closing writes the content out, as the client opens the file by its name.
    other.close();
    // The old value is read here, before the next line replaces it. Being declared after the file,
    // the guard also goes first, while the file still exists.
    const Subscription restore([previous = qgetenv("SSL_CERT_FILE")] { qputenv("SSL_CERT_FILE", previous); });
    qputenv("SSL_CERT_FILE", QFile::encodeName(other.fileName()));
    for (const HttpRequest& request : requestsTo(secure.url())) {
        EXPECT_THAT(failureOf(client.send(request)), Failed(badCertificate, false));
    }
    // The one request is the one made under the trusted certificate; the refused ones ended in the
    // handshake, before anything was sent.
    EXPECT_EQ(secure.requests.size(), 1);
}

TEST_F(Http, CancellingOrDroppingTheClientHangsUp) {
    server.stall("/");
    const HttpRequest request{.url = server.url()};
    auto cancelledTask = client.send(request);
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1 && clock.hasTimerIn(3s); }));
    // The token of the request that was kept here reaches the one already under way, and its
    // reason becomes the text of the error.
    request.cancelToken.cancel("Too slow");
    EXPECT_EQ(errorOf(std::move(cancelledTask)), "Too slow");
    // The same token again, already cancelled: the request fails at once and never goes out, which
    // the count of 2 below confirms.
    EXPECT_THAT(failureOf(client.send(request)), Failed(cancelled, false));

    auto shortLived = std::make_unique<HttpClient>(clock);
    auto orphan = shortLived->send({.method = "POST", .url = server.url(), .body = "x"});
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 2; }));
    // Destroying the client must end its open task too, or whoever awaits it would wait forever.
    shortLived.reset();
    EXPECT_THROW(await(std::move(orphan)), TaskCancelled);
    // The server needs some turns of the event loop to notice that both connections were closed.
    EXPECT_TRUE(waitUntil([&] { return std::ranges::none_of(server.requests, &ReceivedRequest::isConnected); }));
}

// curl reads these variables by itself and goes around the proxy for the hosts they name. The two
// servers answer with different bodies, so the body shows which way a request took.
TEST_F(Http, TheChosenProxyIsTheOnlyChoiceWhateverNoProxySays) {
    TestServer proxy;
    proxy.fallback = [](const ReceivedRequest& request) { request.answer({.body = "proxied"}); };
    server.answer("/", {.body = "direct"});
    HttpClient proxied(clock, {},
                       [&proxy](const QUrl&) { return ProxyServer{.host = "127.0.0.1", .port = proxy.port()}; });
    const QString localhost = "http://localhost:" + QString::number(server.port()) + "/";
    const std::tuple<const char*, const char*, QUrl> cases[] = {{"NO_PROXY", "127.0.0.1", server.url()},
                                                                {"NO_PROXY", "localhost", QUrl(localhost)},
                                                                {"no_proxy", "*", server.url()},
                                                                {"no_proxy", "127.0.0.1,localhost", QUrl(localhost)}};
    for (const auto& [variable, value, url] : cases) {
        const Subscription restore([variable, previous = qgetenv(variable)] { qputenv(variable, previous); });
        qputenv(variable, value);
        proxy.requests.clear();
        EXPECT_EQ(await(proxied.get(url)).body, "proxied") << variable << '=' << value;
        EXPECT_EQ(proxy.requests.size(), 1) << variable << '=' << value;
    }
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(Http, SaysWhatIsWrongWithTheCertificateOrTheProxy) {
    TestServer secure(Tls::on);
    // Has to come before the test certificate is trusted further down, after which the same server
    // would be accepted.
    const HttpError untrusted = failureOf(client.get(secure.url()));
    EXPECT_THAT(untrusted, Failed(badCertificate, false));
    EXPECT_EQ(untrusted.failure, HttpFailure::certificateSelfSigned);
    EXPECT_EQ(errorText(untrusted), "The server's certificate is self-signed, and not trusted");

    const auto trust = trustTestCertificate();
    TestServer asksForPassword;
    asksForPassword.fallback = [](const ReceivedRequest& request) {
        request.answer({.status = 407, .headers = {{"Proxy-Authenticate", "Basic realm=\"proxy\""}}});
    };
    const auto through = [this](quint16 port) {
        return std::make_unique<HttpClient>(
            clock, HttpOptions{}, [port](const QUrl&) { return ProxyServer{.host = "127.0.0.1", .port = port}; });
    };
    const std::tuple<const char*, quint16, HttpFailure, QString> cases[] = {
        {"a proxy that asks for a password", asksForPassword.port(), HttpFailure::proxyAuthentication,
         "The proxy requires authentication"},
        {"a proxy that nobody runs", static_cast<quint16>(refusingUrl().port()), HttpFailure::proxyRefused,
         "The proxy refused the connection"}};
    for (const auto& [name, port, failure, text] : cases) {
        const auto client = through(port);
        // Over https the proxy is first asked for a tunnel, while over http it gets the request
        // itself and its 407 looks like an ordinary answer. Both must be reported as a fault of
        // the proxy, not as a bad response.
        for (const QUrl& url : {server.url(), secure.url()}) {
            const HttpError error = failureOf(client->get(url));
            EXPECT_EQ(error.kind, connectionError) << name << ' ' << qPrintable(url.scheme());
            EXPECT_EQ(error.failure, failure) << name << ' ' << qPrintable(url.scheme());
            EXPECT_EQ(errorText(error), text) << name << ' ' << qPrintable(url.scheme());
        }
    }
    EXPECT_TRUE(server.requests.isEmpty());
}

// Does without the fixture, whose client would exist before the variable is set here.
TEST(HttpSecrets, WritesNoTlsSecretsWhereTheEnvironmentAsks) {
    // Before the first client of the process, which sets curl up: that is when curl reads the variable.
    const QTemporaryDir folder;
    const QString keyLog = folder.filePath("keys");
    qputenv("SSLKEYLOGFILE", QFile::encodeName(keyLog));
    const auto trust = trustTestCertificate();
    ManualClock clock;
    TestServer secure(Tls::on);
    secure.answer("/", {.body = "safe"});
    HttpClient client(clock);
    // The request has to succeed, as a missing key file proves something only if a TLS handshake
    // took place.
    EXPECT_EQ(await(client.get(secure.url())).body, "safe");
    EXPECT_FALSE(QFile::exists(keyLog));
}

TEST(HttpListeners, AProgressListenerMayDropTheClientOrThrow) {
    // The client is the only one of the thread, so that the driver goes with it.
    ManualClock clock;
    TestServer server;
    // 4 MiB come in many portions, so a listener that was still called after dropping the client
    // would raise the count above 1.
    server.answer("/", {.body = QByteArray(4 << 20, 'x')});
    auto client = std::make_unique<HttpClient>(clock);
    int calls = 0;
    auto dropped = client->get(server.url(), {.onDownloadProgress = [&](qint64, qint64) {
                                   ++calls;
                                   // Destroys the client from inside a call that the client itself
                                   // is making, so nothing on the way back may touch it.
                                   client.reset();
                               }});
    EXPECT_THROW(await(std::move(dropped)), TaskCancelled);
    EXPECT_EQ(calls, 1);

    client = std::make_unique<HttpClient>(clock);
    auto thrown = client->get(server.url(), {.onDownloadProgress = [](qint64, qint64) { throw Error("listener"); }});
    EXPECT_THAT(failureOf(std::move(thrown)), Failed(unknown, true));
    // The same client must still work after an exception came out of a listener.
    EXPECT_EQ(await(client->get(server.url())).body.size(), 4 << 20);
}

/// Every spelling of an address on this machine or its network, which a resolver or libcurl takes.
QStringList localHostSpellings(const QString& host) {
    // For "localhost" this gives "LOCALHOST" and "localhost." as well; the dot at the end marks a
    // complete name and leads to the same host.
    return {host, host.toUpper(), host + '.', ' ' + host};
}

TEST_F(Http, ARequestForOutsideContentReachesNothingOnThisMachineOrItsNetwork) {
    TestServer local;
    local.fallback = [](const ReceivedRequest& request) { request.answer({.body = "local"}); };
    const HttpOptions outside{.reachesLocalAddresses = false};
    const QString port = ':' + QString::number(local.port());

    // Straight to the listener, in every form that leads there: the address connected to decides.
    const QStringList direct = {
        "127.0.0.1",  "localhost", "LocalHost", "0x7f000001", "0X7F.0.0.1",         "2130706433",     "127.1",
        "0177.0.0.1", "127.0.1",   "0.0.0.0",   "0",          "[::ffff:127.0.0.1]", "[::ffff:7f00:1]"};
    for (const QString& host : direct) {
        SCOPED_TRACE("direct to " + host.toStdString());
        const QUrl url("http://" + host + port + "/picture");
        EXPECT_TRUE(url.isValid());
        local.requests.clear();
        const HttpError error = failureOf(client.get(url, outside));
        EXPECT_EQ(error.failure, HttpFailure::localAddress);
        EXPECT_FALSE(error.mayHaveReachedServer);
        EXPECT_TRUE(local.requests.isEmpty());
        // Else it does reach the listener: the refusal is the rule's.
        if (host != "0" && !host.contains("::")) {
            EXPECT_EQ(bodyOf(client.get(url)), "local");
        }
    }

    // Through a proxy, which looks the name up: the host as the address writes it decides.
    TestServer proxy;
    proxy.fallback = [](const ReceivedRequest& request) { request.answer({.body = "proxied"}); };
    HttpClient proxied(clock, {},
                       [&proxy](const QUrl&) { return ProxyServer{.host = "127.0.0.1", .port = proxy.port()}; });
    QStringList hosts;
    for (const QString& host :
         direct + QStringList{
                      "sub.localhost", "[::1]",           "[::]",           "[0:0:0:0:0:0:0:1]", "10.1.2.3",
                      "012.1.2.3",     "172.16.0.1",      "172.31.255.255", "192.168.0.1",       "0xc0a80001",
                      "3232235521",    "169.254.169.254", "100.64.0.1",     "[fe80::1]",         "[FE80::abcd]",
                      "[fc00::1]",     "[fd12:3456::1]",  "[fec0::1]",      "[::ffff:10.0.0.1]", "[::ffff:192.168.1.1]",
                      "[::127.0.0.1]"}) {
        hosts += localHostSpellings(host.trimmed());
    }
    for (const QString& host : hosts) {
        const QUrl url("http://" + host.trimmed() + "/picture");
        // Some spellings make no valid address, such as a dot behind a closing bracket, and so
        // cannot be requested at all.
        if (!url.isValid() || url.host().isEmpty()) {
            continue;
        }
        SCOPED_TRACE("through a proxy to " + host.toStdString());
        proxy.requests.clear();
        const HttpError error = failureOf(proxied.get(url, outside));
        EXPECT_EQ(error.failure, HttpFailure::localAddress);
        // The refusal must come before the proxy is asked, since the proxy would look the host up
        // and fetch it.
        EXPECT_TRUE(proxy.requests.isEmpty());
    }
    // Addresses out on the internet go on, and with them a redirect that comes back home is refused.
    for (const char* address : {"http://93.184.215.14/picture", "http://172.32.0.1/", "http://[2001:db8::1]/",
                                "http://example.com/", "http://localhost.example/"}) {
        // "localhost.example" only begins like a local name, so it must pass. No real host is
        // contacted, as the proxy answers for all of them.
        EXPECT_EQ(bodyOf(proxied.get(QUrl(address), outside)), "proxied") << address;
    }
    proxy.on("/away", [](const ReceivedRequest& request) { request.answer(redirectTo("http://127.1/picture")); });
    proxy.requests.clear();
    EXPECT_EQ(failureOf(proxied.get(QUrl("http://example.com/away"), outside)).failure, HttpFailure::localAddress);
    // The proxy saw the first address only: the target of the redirect was checked before it was
    // followed.
    EXPECT_EQ(proxy.requests.size(), 1);
}

} // namespace
} // namespace veltora::test
