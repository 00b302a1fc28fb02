/*
 * Checks how the service's two clients differ in the User-Agent they send and the proxy they take,
 * and how proxies are read from the environment and file names from a Content-Disposition header.
 * The clients run against loopback servers whose bodies or recorded headers tell which way a
 * request went and what it carried. The proxy tests change variables of the whole process, so each
 * holds a guard that removes them when its scope ends.
 */
#include "base/http/http_request_service.h"
#include "support/http/test_server.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

// Keep the result in a named variable: a dropped guard unsets the variable at the end of the same
// statement. The guard keeps only the pointer to the name, which therefore has to outlive it, as a
// literal does.
auto setVariable(const char* name, const QString& value) {
    qputenv(name, value.toUtf8());
    return qScopeGuard([name] { qunsetenv(name); });
}

TEST(HttpRequestService, TheSubscriptionClientSendsTheCustomUserAgentWhenItIsFit) {
    ManualClock clock;
    TestServer server;
    server.answer("/", {});
    HttpRequestService service(clock, {});
    const QString longest(512, 'a');
    // Spaces around the value are trimmed, 512 characters still pass and 513 do not. A line break,
    // a blank or no value gives the fallback name.
    const std::pair<std::optional<QString>, QString> cases[] = {{" site/1 ", "site/1"}, {std::nullopt, "veltonet"},
                                                                {longest, longest},     {longest + 'a', "veltonet"},
                                                                {"a\nb", "veltonet"},   {" ", "veltonet"}};
    for (const auto& [custom, sent] : cases) {
        // One service runs through all cases, so a fallback after " site/1 " also shows that the
        // earlier value doesn't linger.
        service.setCustomUserAgent(custom);
        await(service.subscriptionClient().get(server.url()));
        EXPECT_EQ(server.requests.last().headers.value("User-Agent"), sent);
        // Options built for a request elsewhere must name the same agent as the client itself.
        EXPECT_EQ(requestOptionsWith(service.userAgentOptions(), 1s, false, 2s).headers.value("User-Agent"), sent);
    }
    await(service.generalClient().get(server.url()));
    EXPECT_THAT(*server.requests.last().headers.value("User-Agent"), HasText("Chrome/120"));
}

TEST(HttpRequestService, EachClientChoosesItsProxyForEveryRequest) {
    ManualClock clock;
    TestServer origin;
    TestServer core;
    TestServer company;
    origin.answer("/", {.body = "direct"});
    core.answer("/", {.body = "core"});
    company.answer("/", {.body = "company"});
    // The service's function reads this variable by reference at each call, so assigning to it
    // later changes the proxy without a new service.
    std::optional<ProxyServer> choice = ProxyServer{.host = "127.0.0.1", .port = core.port()};
    HttpRequestService service(clock, [&](const QUrl&) { return choice; });

    EXPECT_EQ(await(service.generalClient().get(origin.url())).body, "core");
    // The subscription client doesn't ask that function. It goes by the environment, where no
    // proxy is set yet.
    EXPECT_EQ(await(service.subscriptionClient().get(origin.url())).body, "direct");

    choice = std::nullopt;
    // Now the roles swap: the general client ignores the variable and goes direct, and the
    // subscription client follows it.
    const auto variable = setVariable("http_proxy", company.origin());
    EXPECT_EQ(await(service.generalClient().get(origin.url())).body, "direct");
    EXPECT_EQ(await(service.subscriptionClient().get(origin.url())).body, "company");
}

TEST(ProxyFromEnvironment, FollowsTheSchemeAndTheExemptions) {
    const auto secure = setVariable("HTTPS_PROXY", "me:pw@secure.test:81");
    const auto rest = setVariable("all_proxy", "socks5://rest.test");
    const auto exempt = setVariable("no_proxy", "a.test, .b.test,[::1]");

    using enum ProxyServer::Protocol;
    // The proxy's value names no scheme, so it is spoken to as http even for an https address. The
    // host ends in "a.test" but is not exempt, as an exemption matches only at a dot.
    EXPECT_EQ(proxyFromEnvironment(QUrl("https://nota.test")),
              (ProxyServer{.protocol = http, .host = "secure.test", .port = 81, .user = "me", .password = "pw"}));
    // No variable is set for http itself, so all_proxy applies, with 1080 as the port where a
    // SOCKS address gives none.
    EXPECT_EQ(proxyFromEnvironment(QUrl("http://c.test")),
              (ProxyServer{.protocol = socks5, .host = "rest.test", .port = 1080}));
    // An entry covers the host and its subdomains, with or without a leading dot and whatever the
    // port.
    for (const char* url : {"https://a.test", "http://x.a.test:8", "https://x.b.test", "http://[::1]/"}) {
        EXPECT_EQ(proxyFromEnvironment(QUrl(url)), std::nullopt) << url;
    }
}

TEST(ProxyFromEnvironment, SpeaksTheProtocolThatTheSchemeNamesAndRefusesAnyOther) {
    using enum ProxyServer::Protocol;
    const std::pair<QString, ProxyServer::Protocol> known[] = {
        {"http", http},     {"https", https},    {"socks4", socks4}, {"socks4a", socks4a},
        {"socks5", socks5}, {"socks5h", socks5}, {"socks", socks5}};
    for (const auto& [scheme, protocol] : known) {
        // For "socks5h" these are "socks5h", "SOCKS5H" and "Socks5h", all read alike.
        for (const QString& spelling : {scheme, scheme.toUpper(), scheme.left(1).toUpper() + scheme.mid(1)}) {
            const auto variable = setVariable("all_proxy", spelling + "://u:p@proxy.test:3128");
            EXPECT_EQ(
                proxyFromEnvironment(QUrl("https://a.test")),
                (ProxyServer{.protocol = protocol, .host = "proxy.test", .port = 3128, .user = "u", .password = "p"}))
                << qPrintable(spelling);
        }
    }
    // Some of these only begin like a known scheme, so the whole name has to match.
    for (const char* scheme : {"ftp", "quic", "socks6", "socks4x", "httpx", "h2", "file"}) {
        const auto variable = setVariable("all_proxy", QString(scheme) + "://u:p@proxy.test:3128");
        try {
            proxyFromEnvironment(QUrl("https://a.test"));
            // An unknown scheme must throw. Returning no proxy would send the request out
            // directly, past the proxy that the user had set.
            ADD_FAILURE() << scheme << " was taken";
        } catch (const HttpError& error) {
            EXPECT_EQ(error.failure, HttpFailure::proxyUnsupported) << scheme;
            EXPECT_EQ(error.subject, scheme);
            EXPECT_THAT(errorText(error), HasText(scheme));
        }
    }
}

TEST(ContentDisposition, GivesTheFileName) {
    // The parameter's name is matched in any case. A plain filename keeps its "%20", while
    // filename* is decoded, %E8%8A%82 being one character in UTF-8, and wins over filename. A
    // filename* without its charset part is passed over. In quotes, a semicolon doesn't end the
    // value.
    const std::pair<std::optional<QString>, std::optional<QString>> cases[] = {
        {std::nullopt, std::nullopt},
        {"attachment", std::nullopt},
        {"attachment; FileName=a%20b.yaml ; size=3", "a%20b.yaml"},
        {R"(attachment; filename="a; filename=\"b\"")", R"(a; filename="b")"},
        {R"(attachment; filename="x"; filename*=UTF-8''%E8%8A%82%20a)", "节 a"},
        {"attachment;filename*=plain;filename=x", "x"},
        {"attachment; filename*=plain", std::nullopt}};
    for (const auto& [header, name] : cases) {
        EXPECT_EQ(fileNameFromContentDisposition(header), name);
    }
}

} // namespace
} // namespace veltora::test
