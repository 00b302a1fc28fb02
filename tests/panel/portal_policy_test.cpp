/*
 * Pins down which addresses the portal's web view may load, which go to the system, which become a
 * subscription import and which are refused. A PortalOriginSet tells whether an address belongs to
 * the panel, and portalNavigationDecision combines that answer with the link's scheme. The last
 * test covers a separate gate, isExternallyOpenable, which judges an address without knowing any
 * origins. All of it is plain calls on values, with no fixture and no event loop.
 */
#include "panel/service/portal_policy.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

using enum XboardPortalDisposition;

TEST(PortalPolicy, OriginsCompareSchemeHostAndPortAsBrowsersDo) {
    EXPECT_EQ(portalOriginOf(QUrl("https://Panel.Example:443/a")), "https://panel.example:443");
    // Without a port the scheme's default is filled in, so an address with the port written out
    // and one without it compare equal.
    EXPECT_EQ(portalOriginOf(QUrl("HTTP://panel.example/a")), "http://panel.example:80");
    EXPECT_EQ(portalOriginOf(QUrl("ftp://panel.example/")), std::nullopt);

    const PortalOriginSet origins("https://panel.example/", "https://pay.example:8443/checkout");
    EXPECT_TRUE(origins.contains(QUrl("https://PANEL.example:443/#/login")));
    EXPECT_TRUE(origins.contains(QUrl("https://pay.example:8443/other")));
    EXPECT_FALSE(origins.contains(QUrl("http://panel.example/")));
    EXPECT_FALSE(origins.contains(QUrl("https://pay.example/")));
    // Input that yields no origin leaves nothing for an address to match.
    EXPECT_FALSE(PortalOriginSet("not a url", "").contains(QUrl("https://panel.example/")));
}

TEST(PortalPolicy, EachKindOfLinkHasItsDisposition) {
    // Both addresses share one origin, so pay.example is a foreign site here and goes to the
    // system although it is https.
    const PortalOriginSet origins("https://panel.example", "https://panel.example/#/register");
    const QString subscription = "https://panel.example/api/v1/client/subscribe?token=abc";
    const QString encoded = QUrl::toPercentEncoding(subscription);
    // For an import the target is the decoded inner address, not the install link. Scheme and
    // action match in any letter case, but an inner ftp address gets the whole link blocked. A
    // blocked link carries an empty target.
    const struct {
        QString address;
        XboardPortalDisposition disposition;
        QString target;
    } cases[] = {
        {"https://panel.example/#/plan", allowInWebView, "https://panel.example/#/plan"},
        {"https://pay.example/checkout", openExternally, "https://pay.example/checkout"},
        {"http://panel.example/", openExternally, "http://panel.example/"},
        {"clash://install-config?url=" + encoded, importSubscription, subscription},
        {"ClashMeta://INSTALL-CONFIG?url=" + encoded, importSubscription, subscription},
        {"pelorin://install-config?url=ftp%3A%2F%2Fpanel.example%2Fa", block, ""},
        {"clash://other?url=" + encoded, block, ""},
        {"mailto:help@panel.example", openExternally, "mailto:help@panel.example"},
        {"tel:+123", openExternally, "tel:+123"},
        {"weixin://pay?x=1", openExternally, "weixin://pay?x=1"},
        {"about:blank", allowInWebView, "about:blank"},
        {"data:text/html,hi", allowInWebView, "data:text/html,hi"},
        {"ftp://panel.example/file", block, ""},
        {"file:///etc/passwd", block, ""},
        {"javascript:alert(1)", block, ""},
        {"no scheme at all", block, ""},
        {"https:///path", block, ""},
    };
    for (const auto& [address, disposition, target] : cases) {
        const PortalNavigationDecision decision = portalNavigationDecision(origins, address);
        EXPECT_EQ(decision.disposition, disposition) << qPrintable(address);
        EXPECT_EQ(decision.target.toString(), target) << qPrintable(address);
    }
}

TEST(PortalPolicy, OnlyWebPagesAndTheListedAppsGoToTheSystem) {
    for (const char* address : {"https://a.example/x", "http://a.example", "mailto:a@b.example", "alipays://pay"}) {
        EXPECT_TRUE(isExternallyOpenable(QUrl(address))) << address;
    }
    for (const char* address : {"file:///etc/passwd", "blob:https://a.example/1", "data:text/plain,x", "about:blank",
                                "smb://host/share", "https:///nohost"}) {
        EXPECT_FALSE(isExternallyOpenable(QUrl(address))) << address;
    }
}

} // namespace
} // namespace veltora::test
