// Which redirects the client follows, and what it carries along them.
#include "http_fixture.h"

namespace veltora::test {
namespace {

using enum HttpErrorKind;

// The two servers differ only in port, and that already makes `other` a foreign origin: the
// caller's Authorization goes along from /a to /b, but not on to /c.
TEST_F(Http, FollowsRedirectsWithinTheLimitAndKeepsCredentialsAtHome) {
    TestServer other;
    server.answer("/a", redirectTo("b"));
    server.answer("/b", redirectTo(other.origin() + "/c", 308));
    other.answer("/c", {.body = "there"});

    // The way to /c takes two hops, /a to /b and /b to /c, so a limit of 2 is just enough, while 1
    // stops at the second redirect.
    const auto response = await(client.get(server.url("/a"), {.headers = {{"Authorization", "x"}}, .maxRedirects = 2}));
    EXPECT_EQ(response.body, "there");
    EXPECT_EQ(response.url, other.url("/c"));
    EXPECT_EQ(server.requests[1].headers.value("Authorization"), "x");
    EXPECT_EQ(other.requests[0].headers.value("Authorization"), std::nullopt);

    EXPECT_EQ(errorOf(client.get(server.url("/a"), {.maxRedirects = 1})), "Too many redirects");
    EXPECT_THAT(errorOf(client.get(server.url("/a"), {.followRedirects = false})), HasText("status 302"));
    // A 308 asks for the same method and body again. The client doesn't repeat a POST with a body
    // elsewhere, but reports the status as the failure.
    EXPECT_THAT(errorOf(client.send({.method = "POST", .url = server.url("/b"), .body = "x"})), HasText("status 308"));
    // Still the single request of the first get: none of the three failures got as far as `other`.
    EXPECT_EQ(other.requests.size(), 1);
}

// A user part in a Location would become an Authorization header if the client took it over, so
// none may arrive, not even at the server that sent the redirect.
TEST_F(Http, ARedirectCarriesNoCredentialsOfItsOwn) {
    TestServer other;
    other.fallback = [](const ReceivedRequest& request) { request.answer({.body = "there"}); };
    const QString port = QString::number(other.port());
    const QString home = QString::number(server.port());
    // Every spelling of a user part, towards another host and back home, absolute or from the scheme on.
    QStringList locations;
    // Name and password, either one alone, an empty password, percent-encoded letters, and an
    // encoded @ and colon that must not be taken for separators.
    for (const QString& user : {"alice:pw@", "alice@", ":pw@", "al%69ce:p%77@", "alice:@", "a%40b:c%3Ad@"}) {
        locations << "http://" + user + "127.0.0.1:" + port + "/c" << "//" + user + "127.0.0.1:" + port + "/c"
                  << "http://" + user + "localhost:" + port + "/c" << "http://" + user + "127.0.0.1:" + home + "/c";
    }
    server.answer("/c", {.body = "there"});
    for (const QString& location : locations) {
        SCOPED_TRACE(location.toStdString());
        server.answer("/a", redirectTo(location));
        // A 303 turns the POST into a GET, so both requests end as a plain fetch of /c.
        server.answer("/post", redirectTo(location, 303));
        // Both lists start empty for each location, as the count below is of this location's
        // requests alone.
        other.requests.clear();
        server.requests.clear();
        EXPECT_EQ(bodyOf(client.get(server.url("/a"))), "there");
        EXPECT_EQ(bodyOf(client.send({.method = "POST", .url = server.url("/post"), .body = "order"})), "there");
        for (const ReceivedRequest& request : other.requests + server.requestsTo("/c")) {
            EXPECT_EQ(request.headers.value("Authorization"), std::nullopt);
        }
        // One arrival from the GET and one from the POST. Without this count the loop above would
        // also pass if nothing had arrived.
        EXPECT_EQ(other.requests.size() + server.requestsTo("/c").size(), 2);
    }
}

TEST_F(Http, SaysWhyItRefusedARedirect) {
    const auto trust = trustTestCertificate();
    TestServer secure(Tls::on);
    // It leads to itself, so it runs into whatever limit the client has by default.
    server.answer("/loop", redirectTo("/loop"));
    secure.answer("/down", redirectTo(server.url("/nodes").toString()));
    const std::tuple<const char*, QUrl, HttpErrorKind, HttpFailure, QString> cases[] = {
        {"a loop", server.url("/loop"), unknown, HttpFailure::tooManyRedirects, "Too many redirects"},
        {"from https to http", secure.url("/down"), connectionError, HttpFailure::redirectToHttp,
         "Refused a redirect from https to http"}};
    for (const auto& [name, url, kind, failure, text] : cases) {
        SCOPED_TRACE(name);
        const HttpError error = failureOf(client.get(url));
        // The server has answered with a redirect by then, so even a refused request counts as one
        // that may have reached it.
        EXPECT_THAT(error, Failed(kind, true));
        EXPECT_EQ(error.failure, failure);
        EXPECT_EQ(errorText(error), text);
    }
    for (const char* address : {"file:///etc/passwd", "file://localhost/etc/passwd", "FILE:///etc/passwd", "ftp://h/",
                                "data:,x", "qrc:/x", "gopher://h/"}) {
        SCOPED_TRACE(address);
        server.answer("/", redirectTo(address));
        secure.answer("/", redirectTo(address));
        // Starting from https, these targets must still be reported as another scheme, not as a
        // step down to http.
        for (const QUrl& url : {server.url(), secure.url()}) {
            const HttpError error = failureOf(client.get(url));
            EXPECT_THAT(error, Failed(unknown, true));
            EXPECT_EQ(error.failure, HttpFailure::redirectToOtherScheme);
            EXPECT_EQ(errorText(error), "Refused a redirect to an address that is not http or https");
        }
    }
    EXPECT_TRUE(server.requestsTo("/nodes").isEmpty());
}

TEST_F(Http, NeverFollowsARedirectFromHttpsToHttp) {
    // Held to the end of the test: the https servers' certificate is accepted only while it is
    // trusted.
    const auto trust = trustTestCertificate();
    TestServer secure(Tls::on);
    TestServer other(Tls::on);
    server.answer("/nodes", {.body = "rewritten"});
    other.answer("/nodes", {.body = "safe"});
    for (const int status : {301, 302, 303, 307, 308}) {
        secure.answer("/down", redirectTo(server.url("/nodes").toString(), status));
        // The query stands for something private in an address, which the error's text must not
        // repeat.
        const HttpError error = failureOf(client.get(secure.url("/down?token=secret")));
        EXPECT_THAT(error, Failed(connectionError, true)) << status;
        EXPECT_FALSE(errorText(error).contains("secret"));
    }
    // After a 303 the order itself would not be sent on, yet the step down to http is refused all
    // the same.
    secure.answer("/down", redirectTo(server.url("/nodes").toString(), 303));
    EXPECT_THAT(failureOf(client.send({.method = "POST", .url = secure.url("/down"), .body = "order"})),
                Failed(connectionError, true));
    // This has to come before the request to /up, which is the first that `server` may see.
    EXPECT_TRUE(server.requests.isEmpty());

    // The other directions stay open: http up to https, then https to another https server.
    server.answer("/up", redirectTo(secure.url("/across").toString()));
    secure.answer("/across", redirectTo(other.url("/nodes").toString()));
    EXPECT_EQ(await(client.get(server.url("/up"))).body, "safe");
}

TEST_F(Http, RefusesOtherSchemesAndForgedHeaders) {
    for (const char* address : {"file:///etc/passwd", "file://localhost/etc/passwd", "data:,x", "qrc:/x", "ftp://h/"}) {
        // Asked for directly, such an address fails before anything is sent. As the target of a
        // redirect it fails after the first server was reached, hence false here and true below.
        EXPECT_THAT(failureOf(client.get(QUrl(address))), Failed(unknown, false)) << address;
        server.answer("/", redirectTo(address));
        EXPECT_THAT(failureOf(client.get(server.url())), Failed(unknown, true)) << address;
    }
    // The line break would end header A and start a second header, C, so the request is refused
    // before it is sent.
    EXPECT_THAT(failureOf(client.get(server.url(), {.headers = {{"A", "b\r\nC: d"}}})), Failed(unknown, false));
}

} // namespace
} // namespace veltora::test
