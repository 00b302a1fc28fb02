// What the tests of the HTTP client share: a client with short time-outs beside a loopback server, and the readings
// of how a request failed.
#pragma once

#include "base/http/http_client.h"
#include "support/http/test_server.h"
#include "support/testing.h"

namespace veltora::test {

/// How the request failed. One that succeeds fails the test where it is, which a `SCOPED_TRACE` then names, and
/// gives an error that no expectation of a failure takes for its own.
inline HttpError failureOf(Task<HttpResponse> request) {
    try {
        const HttpResponse response = await(std::move(request));
        ADD_FAILURE() << "The request succeeded with status " << response.status << " and " << response.body.size()
                      << " bytes";
    } catch (const HttpError& error) {
        return error;
    }
    return {HttpErrorKind::cancelled, "(the request succeeded)", true, HttpFailure::none};
}

/// The body of a request that is to succeed; else the test fails where it is, and this says why.
inline QByteArray bodyOf(Task<HttpResponse> request) {
    try {
        return await(std::move(request)).body;
    } catch (const std::exception& error) {
        ADD_FAILURE() << "The request failed: " << errorText(error).toStdString();
    }
    return "(the request failed)";
}

MATCHER_P2(Failed, kind, mayHaveReachedServer, "") {
    *result_listener << nameOf(arg.kind).toStdString() << ", reached: " << arg.mayHaveReachedServer;
    return arg.kind == kind && arg.mayHaveReachedServer == mayHaveReachedServer;
}

inline TestResponse redirectTo(const QString& location, int status = 302) {
    return {.status = status, .headers = {{"Location", location}}};
}

/// One of each way in which a request is handed to curl.
inline QList<HttpRequest> requestsTo(const QUrl& url) {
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

} // namespace veltora::test
