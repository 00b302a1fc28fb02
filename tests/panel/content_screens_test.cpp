#include "support/account/account_test.h"

namespace veltora::test {
namespace {

constexpr const char* knowledgePath = "/api/v1/user/knowledge/fetch";

class ContentScreens : public AccountTest {
protected:
    void SetUp() override { storeAuthorisation(); }

    qsizetype articleFetches() {
        return std::ranges::count_if(panel.requestsTo(knowledgePath),
                                     [](const auto& request) { return request.target.contains("id="); });
    }
};

TEST_F(ContentScreens, SearchingFindsAnArticleWhoseBodyIsFetchedOnceWhenItOpens) {
    show("Veltora.Panel", "KnowledgeBasePage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Your first connection"));
    screen->click("Search the knowledge base");
    screen->type("  COUPON ");
    ASSERT_TRUE(waitUntil([&] { return !screen->shows("Your first connection"); }));
    EXPECT_TRUE(screen->shows("Coupons and gift cards"));

    panel.stall(knowledgePath);
    screen->click("Coupons and gift cards");
    ASSERT_TRUE(waitUntil([&] { return articleFetches() == 1; }));
    panel.restore(knowledgePath);
    panel.respond(panel.requests.last());
    ASSERT_TRUE(comesToShow("Try the coupon WELCOME20 or the gift card GIFT-2000."));
    screen->click("Coupons and gift cards");
    screen->click("Coupons and gift cards");
    EXPECT_TRUE(comesToShow("Try the coupon WELCOME20 or the gift card GIFT-2000."));
    EXPECT_EQ(articleFetches(), 1);

    screen->click("Search the knowledge base");
    screen->type(QString(12, QChar('x')));
    ASSERT_TRUE(comesToShow("No matching articles"));
    screen->click("Clear");
    EXPECT_TRUE(comesToShow("Your first connection"));
}

TEST_F(ContentScreens, AnArticleThatFailsToLoadOffersARetryForItAlone) {
    show("Veltora.Panel", "KnowledgeBasePage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Choosing a node"));
    panel.fail(knowledgePath, 500, "Down");
    screen->click("Choosing a node");
    ASSERT_TRUE(comesToShow("Could not load account data"));
    EXPECT_FALSE(screen->shows("Down"));
    panel.restore(knowledgePath);
    screen->click("Retry");
    EXPECT_TRUE(comesToShow("Test the latency, then take the nearest region."));
    EXPECT_EQ(articleFetches(), 2);
}

} // namespace
} // namespace veltora::test
