#include "base/http/http_client.h"
#include "support/http/test_server.h"
#include "support/testing.h"

#include <QSslConfiguration>
#include <QTemporaryFile>

namespace veltora::test {
namespace {

using enum HttpErrorKind;

HttpError failureOf(Task<HttpResponse> request) {
    try {
        await(std::move(request));
    } catch (const HttpError& error) {
        return error;
    }
    throw std::logic_error("The request succeeded");
}

MATCHER_P2(Failed, kind, mayHaveReachedServer, "") {
    *result_listener << nameOf(arg.kind).toStdString() << ", reached: " << arg.mayHaveReachedServer;
    return arg.kind == kind && arg.mayHaveReachedServer == mayHaveReachedServer;
}

TestResponse redirectTo(const QString& location, int status = 302) {
    return {.status = status, .headers = {{"Location", location}}};
}

/// One of each way in which a request is handed to curl.
QList<HttpRequest> requestsTo(const QUrl& url) {
    return {{.url = url}, {.method = "POST", .url = url}, {.method = "POST", .url = url, .body = "order"}};
}

struct Http : testing::Test {
    HttpError failureAfter(Milliseconds limit, Task<HttpResponse> request) {
        EXPECT_TRUE(waitUntil([&] { return clock.hasTimerIn(limit); }));
        clock.advance(limit);
        return failureOf(std::move(request));
    }

    ManualClock clock;
    TestServer server;
    HttpClient client{clock,
                      {.headers = {{"User-Agent", "client"}, {"Accept", "text/plain"}},
                       .connectTimeout = 1s,
                       .sendTimeout = 2s,
                       .receiveTimeout = 3s}};
};

TEST_F(Http, CarriesHeadersAndBodiesButNoCookies) {
    server.answer("/", {.status = 201, .headers = {{"Set-Cookie", "a=b"}, {"X-Name", "节点"}}, .body = "made"});
    const QByteArray body(300'000, 'x');
    const HttpResponse response = await(client.send(
        {.method = "post", .url = server.url("/?a=%2B"), .body = body, .options = {.headers = {{"accept", "*/*"}}}}));
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "made");
    EXPECT_EQ(response.headers.value("x-name"), "节点");

    await(client.get(server.url()));
    const ReceivedRequest& post = server.requests[0];
    EXPECT_EQ(post.method + post.target, "POST/?a=%2B");
    EXPECT_TRUE(post.body == body);
    EXPECT_EQ(post.headers.value("Accept"), "*/*");
    EXPECT_EQ(post.headers.value("User-Agent"), "client");
    EXPECT_EQ(server.requests[1].headers.value("Cookie"), std::nullopt);
}

TEST_F(Http, AnErrorStatusComesWithItsResponse) {
    for (const HttpHeaders& headers : {HttpHeaders{}, HttpHeaders{{"WWW-Authenticate", "Basic realm=\"x\""}}}) {
        for (const int status : {401, 403, 404, 422, 500}) {
            server.answer("/", {.status = status, .headers = headers, .body = "why"});
            for (const HttpRequest& request : requestsTo(server.url("/?token=secret"))) {
                const HttpError error = failureOf(client.send(request));
                ASSERT_THAT(error, Failed(badResponse, true)) << status;
                EXPECT_EQ(error.response->status, status);
                EXPECT_EQ(error.response->body, "why");
                EXPECT_FALSE(errorText(error).contains("secret"));
            }
        }
    }
    server.answer("/", {.status = 202});
    EXPECT_THAT(failureOf(client.get(server.url(), {.requiredStatus = 200})), Failed(badResponse, true));
}

TEST_F(Http, TellsWhereARequestGotStuck) {
    const SilentServer silent;
    for (const HttpRequest& request : requestsTo(silent.url())) {
        EXPECT_THAT(failureAfter(1s, client.send(request)), Failed(connectTimeout, false));
    }
    for (const HttpRequest& request : requestsTo(refusingUrl("https"))) {
        EXPECT_THAT(failureOf(client.send(request)), Failed(connectionError, false));
    }
    for (const HttpRequest& request : requestsTo(silent.url("http"))) {
        EXPECT_THAT(failureAfter(3s, client.send(request)), Failed(receiveTimeout, true));
    }
    const HttpRequest upload{.method = "PUT", .url = silent.url("http"), .body = QByteArray(64'000'000, 'x')};
    EXPECT_THAT(failureAfter(2s, client.send(upload)), Failed(sendTimeout, true));

    server.answer("/", redirectTo(silent.url().toString(), 303));
    auto redirected = client.send({.method = "POST", .url = server.url(), .body = "order"});
    ASSERT_TRUE(waitUntil([&] { return !server.requests.isEmpty(); }));
    EXPECT_THAT(failureAfter(1s, std::move(redirected)), Failed(receiveTimeout, true));
}

TEST_F(Http, ASlowButSteadyDownloadGoesOnPastItsTimeoutsUntilTheWholeLimit) {
    server.stall("/");
    qint64 received = 0;
    const HttpOptions counted{.onDownloadProgress = [&](qint64 count, qint64 /*total*/) { received = count; }};
    // 1.5 KiB a second, over a receive time-out of 3 s: longer than all the fixture's time-outs together.
    constexpr qsizetype piece = 768;
    constexpr int pieces = 40;
    auto task = client.get(server.url(), counted);
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1 && clock.hasTimerIn(3s); }));
    const ReceivedRequest download = server.requests[0];
    download.write(QByteArray("HTTP/1.1 200 OK\r\nContent-Length: ") + QByteArray::number(piece * pieces) + "\r\n\r\n");
    for (int index = 0; index < pieces; ++index) {
        clock.advance(500ms);
        ASSERT_FALSE(task.isReady()) << index;
        download.write(QByteArray(piece, 'x'));
        ASSERT_TRUE(waitUntil([&] { return received == piece * (index + 1); }));
    }
    EXPECT_EQ(await(std::move(task)).body.size(), piece * pieces);

    // At that rate a download still ends after ten minutes in all.
    server.requests.clear();
    auto endless = client.get(server.url(), counted);
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1 && clock.hasTimerIn(3s); }));
    server.requests[0].write("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n");
    Milliseconds elapsed = 0ms;
    while (!endless.isReady() && elapsed < 11min) {
        clock.advance(2s);
        elapsed += 2s;
        server.requests[0].write(QByteArray(3 * 1024, 'x'));
        processPendingEvents();
    }
    EXPECT_EQ(elapsed, 10min);
    EXPECT_THAT(failureOf(std::move(endless)), Failed(receiveTimeout, true));
}

TEST_F(Http, AnAnswerTrickledByteByByteEndsWithinTheReceiveTimeout) {
    server.stall("/");
    server.answer("/moved", redirectTo("/"));
    // The fixture's client has 1 s to connect, 2 s to send a body and 3 s to receive, in which less than 3 KiB came.
    const std::pair<HttpRequest, Milliseconds> cases[] = {{{.url = server.url()}, 3s},
                                                          {{.method = "POST", .url = server.url()}, 3s},
                                                          {{.method = "POST", .url = server.url(), .body = "x"}, 3s},
                                                          {{.url = server.url("/moved")}, 3s}};
    for (const auto& [request, allowance] : cases) {
        server.requests.clear();
        auto task = client.send(request);
        ASSERT_TRUE(waitUntil([&] { return !server.requestsTo("/").isEmpty() && clock.hasTimerIn(3s); }));
        const ReceivedRequest trickled = server.requestsTo("/")[0];
        trickled.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
        Milliseconds elapsed = 0ms;
        while (!task.isReady() && elapsed < allowance + 5s) {
            clock.advance(500ms);
            elapsed += 500ms;
            if (!task.isReady()) {
                trickled.write("x");
                ASSERT_TRUE(waitUntil([&] { return task.isReady() || clock.hasTimerIn(3s); }));
            }
        }
        EXPECT_EQ(elapsed, allowance) << request.method.constData() << ' ' << qPrintable(request.url.path());
        EXPECT_THAT(failureOf(std::move(task)), Failed(receiveTimeout, true));
    }
}

TEST_F(Http, RefusesAResponseWhoseHeadersPassTheLimitOrAreMissing) {
    const auto fields = [](int count, qsizetype size) {
        HttpHeaders headers;
        for (int index = 0; index < count; ++index) {
            headers.set(QString("X-Field-%1").arg(index), QString(size, 'a'));
        }
        return headers;
    };
    server.answer("/many", {.headers = fields(200, 1000)});
    server.answer("/long", {.headers = fields(1, 120 * 1024)});
    server.answer("/wide", {.headers = fields(4, 90 * 1024)});
    server.on("/none", [](const ReceivedRequest& request) {
        request.write("HTTP/1.0 200 OK\r\n\r\nbody");
        request.cutOff();
    });
    server.answer("/fits", {.headers = fields(90, 1000), .body = "fits"});
    for (const char* path : {"/many", "/long", "/wide", "/none"}) {
        EXPECT_THAT(failureOf(client.get(server.url(path))), Failed(unknown, true)) << path;
    }
    EXPECT_EQ(await(client.get(server.url("/fits"))).body, "fits");
}

/// Keeps sending `piece` while the client reads, up to `limit` bytes; gives how many it had sent when the request
/// ended.
qsizetype sendWhileRead(const ReceivedRequest& request, const QByteArray& piece, qsizetype limit,
                        const Task<HttpResponse>& task) {
    qsizetype sent = 0;
    while (!task.isReady() && sent < limit && request.isConnected()) {
        if (request.socket->bytesToWrite() < 4 * piece.size()) {
            request.write(piece);
            sent += piece.size();
        }
        processPendingEvents();
    }
    return sent;
}

TEST_F(Http, RefusesAHeaderBlockPastTheLimitWhileItComes) {
    const QByteArray field = "X-Field: " + QByteArray(1000, 'a') + "\r\n";
    const QByteArray line = "X-Line: " + QByteArray(1 << 16, 'a');
    // The last is a whole block of 1 MiB, and the server then waits.
    const std::tuple<const char*, QByteArray, qsizetype> cases[] = {{"endless fields", field.repeated(16), 64 << 20},
                                                                    {"an endless field", line, 64 << 20},
                                                                    {"a huge block", field.repeated(16), 1 << 20}};
    for (const auto& [name, piece, limit] : cases) {
        server.requests.clear();
        server.stall("/");
        auto task = client.get(server.url(), {.receiveTimeout = 1h});
        ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1; }));
        const ReceivedRequest request = server.requests[0];
        request.write("HTTP/1.1 200 OK\r\n");
        // Nothing moves the clock: the refusal comes from the size alone, with the server still sending.
        const qsizetype sent = sendWhileRead(request, piece, limit, task);
        EXPECT_LT(sent, 8 << 20) << name;
        request.write("\r\n");
        ASSERT_TRUE(waitUntil([&] { return task.isReady(); })) << name;
        const HttpError error = failureOf(std::move(task));
        EXPECT_THAT(error, Failed(unknown, true)) << name;
        EXPECT_EQ(errorText(error), "The response headers are too large or missing") << name;
        request.cutOff();
    }
}

TEST_F(Http, ABodyCutOffBeforeItsEndIsAConnectionErrorOverHttpAndHttps) {
    const auto trust = trustTestCertificate();
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n";
    const QByteArray piece = "4000\r\n" + QByteArray(0x4000, 'x') + "\r\n";
    const QByteArray packed = qCompress(QByteArray(100'000, 'y')).sliced(4);
    const QByteArray bytes[] = {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf",
                                chunked,
                                chunked + "4\r\nha",
                                chunked + piece.repeated(64),
                                chunked + piece.repeated(64) + "4000\r\nxx",
                                "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                    QByteArray::number(packed.size(), 16) + "\r\n" + packed + "\r\n"};
    for (const Tls tls : {Tls::off, Tls::on}) {
        TestServer rude(tls);
        rude.stall("/");
        for (const QByteArray& response : bytes) {
            for (const bool atOnce : {true, false}) {
                rude.requests.clear();
                auto task = client.get(rude.url());
                ASSERT_TRUE(waitUntil([&] { return rude.requests.size() == 1; }));
                const ReceivedRequest& request = rude.requests[0];
                request.write(response);
                // Cut off with the last bytes, or once they have left.
                if (!atOnce) {
                    ASSERT_TRUE(waitUntil([&] { return request.socket->bytesToWrite() == 0; }));
                    processPendingEvents();
                }
                request.cutOff();
                EXPECT_THAT(failureOf(std::move(task)), Failed(connectionError, true))
                    << response.constData() << (tls == Tls::on ? " over https" : " over http") << atOnce;
            }
        }
    }
}

TEST_F(Http, ARequestThatChangesDataIsNeverSentTwice) {
    const auto trust = trustTestCertificate();
    for (const Tls tls : {Tls::off, Tls::on}) {
        TestServer rude(tls);
        rude.cutOff("/");
        for (const HttpRequest& request : requestsTo(rude.url()).sliced(1)) {
            rude.requests.clear();
            EXPECT_THAT(failureOf(client.send(request)), Failed(connectionError, true));
            EXPECT_EQ(rude.requests.size(), 1);
        }
    }
}

TEST_F(Http, ADamagedResponseIsNoSuccess) {
    const auto trust = trustTestCertificate();
    TestServer secure(Tls::on);
    for (const char* bytes :
         {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf",
          "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n",
          "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 8\r\n\r\nnot gzip", "SSH-2.0-server\r\n\r\n"}) {
        secure.on("/", [bytes](const ReceivedRequest& request) {
            request.write(bytes);
            request.cutOff();
        });
        EXPECT_THROW(await(client.get(secure.url())), HttpError) << bytes;
    }
}

TEST_F(Http, BoundsTheBodyAlsoWhenItIsCompressed) {
    const QByteArray body(1'000'000, 'x');
    server.answer("/plain", {.body = body});
    // qCompress gives a zlib stream behind four bytes of length.
    server.answer("/packed", {.headers = {{"Content-Encoding", "deflate"}}, .body = qCompress(body).sliced(4)});
    for (const char* path : {"/plain", "/packed"}) {
        EXPECT_EQ(await(client.get(server.url(path), {.maxBodySize = body.size()})).body.size(), body.size());
        EXPECT_EQ(errorOf(client.get(server.url(path), {.maxBodySize = body.size() - 1})), "The response is too large");
    }
}

TEST_F(Http, FollowsRedirectsWithinTheLimitAndKeepsCredentialsAtHome) {
    TestServer other;
    server.answer("/a", redirectTo("b"));
    server.answer("/b", redirectTo(other.origin() + "/c", 308));
    other.answer("/c", {.body = "there"});

    const auto response = await(client.get(server.url("/a"), {.headers = {{"Authorization", "x"}}, .maxRedirects = 2}));
    EXPECT_EQ(response.body, "there");
    EXPECT_EQ(response.url, other.url("/c"));
    EXPECT_EQ(server.requests[1].headers.value("Authorization"), "x");
    EXPECT_EQ(other.requests[0].headers.value("Authorization"), std::nullopt);

    EXPECT_EQ(errorOf(client.get(server.url("/a"), {.maxRedirects = 1})), "Too many redirects");
    EXPECT_THAT(errorOf(client.get(server.url("/a"), {.followRedirects = false})), HasText("status 302"));
    EXPECT_THAT(errorOf(client.send({.method = "POST", .url = server.url("/b"), .body = "x"})), HasText("status 308"));
    EXPECT_EQ(other.requests.size(), 1);
}

TEST_F(Http, NeverFollowsARedirectFromHttpsToHttp) {
    const auto trust = trustTestCertificate();
    TestServer secure(Tls::on);
    TestServer other(Tls::on);
    server.answer("/nodes", {.body = "rewritten"});
    other.answer("/nodes", {.body = "safe"});
    for (const int status : {301, 302, 303, 307, 308}) {
        secure.answer("/down", redirectTo(server.url("/nodes").toString(), status));
        const HttpError error = failureOf(client.get(secure.url("/down?token=secret")));
        EXPECT_THAT(error, Failed(connectionError, true)) << status;
        EXPECT_FALSE(errorText(error).contains("secret"));
    }
    secure.answer("/down", redirectTo(server.url("/nodes").toString(), 303));
    EXPECT_THAT(failureOf(client.send({.method = "POST", .url = secure.url("/down"), .body = "order"})),
                Failed(connectionError, true));
    EXPECT_TRUE(server.requests.isEmpty());

    server.answer("/up", redirectTo(secure.url("/across").toString()));
    secure.answer("/across", redirectTo(other.url("/nodes").toString()));
    EXPECT_EQ(await(client.get(server.url("/up"))).body, "safe");
}

TEST_F(Http, RefusesOtherSchemesAndForgedHeaders) {
    for (const char* address : {"file:///etc/passwd", "file://localhost/etc/passwd", "data:,x", "qrc:/x", "ftp://h/"}) {
        EXPECT_THAT(failureOf(client.get(QUrl(address))), Failed(unknown, false)) << address;
        server.answer("/", redirectTo(address));
        EXPECT_THAT(failureOf(client.get(server.url())), Failed(unknown, true)) << address;
    }
    EXPECT_THAT(failureOf(client.get(server.url(), {.headers = {{"A", "b\r\nC: d"}}})), Failed(unknown, false));
}

TEST_F(Http, VerifiesCertificatesAndTrustsTheNamedFile) {
    TestServer secure(Tls::on);
    secure.answer("/", {.body = "safe"});
    for (const HttpRequest& request : requestsTo(secure.url())) {
        EXPECT_THAT(failureOf(client.send(request)), Failed(badCertificate, false));
    }
    EXPECT_TRUE(secure.requests.isEmpty());

    {
        const auto trust = trustTestCertificate();
        EXPECT_EQ(await(client.get(secure.url())).body, "safe");
    }

    // A named authority that does not vouch for it: the system's are asked next, and refuse it as well.
    QTemporaryFile other;
    ASSERT_TRUE(other.open());
    other.write(QSslConfiguration::systemCaCertificates().value(0).toPem());
    other.close();
    const Subscription restore([previous = qgetenv("SSL_CERT_FILE")] { qputenv("SSL_CERT_FILE", previous); });
    qputenv("SSL_CERT_FILE", QFile::encodeName(other.fileName()));
    for (const HttpRequest& request : requestsTo(secure.url())) {
        EXPECT_THAT(failureOf(client.send(request)), Failed(badCertificate, false));
    }
    EXPECT_EQ(secure.requests.size(), 1);
}

TEST_F(Http, CancellingOrDroppingTheClientHangsUp) {
    server.stall("/");
    const HttpRequest request{.url = server.url()};
    auto cancelledTask = client.send(request);
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1 && clock.hasTimerIn(3s); }));
    request.cancelToken.cancel("Too slow");
    EXPECT_EQ(errorOf(std::move(cancelledTask)), "Too slow");
    EXPECT_THAT(failureOf(client.send(request)), Failed(cancelled, false));

    auto shortLived = std::make_unique<HttpClient>(clock);
    auto orphan = shortLived->send({.method = "POST", .url = server.url(), .body = "x"});
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 2; }));
    shortLived.reset();
    EXPECT_THROW(await(std::move(orphan)), TaskCancelled);
    EXPECT_TRUE(waitUntil([&] { return std::ranges::none_of(server.requests, &ReceivedRequest::isConnected); }));
}

} // namespace
} // namespace veltora::test
