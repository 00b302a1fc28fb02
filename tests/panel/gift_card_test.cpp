/*
 * Checks how a gift card preview is read from JSON, then drives the page that checks a code and
 * redeems it against a simulated panel. The page tests type a code, wait for its preview and
 * redeem it, while cards, balances and failures are set directly in the panel. Held answers let a
 * test press Enter again, change the code or close the window before the answer arrives.
 */
#include "panel/giftcard/gift_card.h"
#include "support/account/account_test.h"

namespace veltora::test {
namespace {

constexpr const char* checkPath = "/api/v1/user/gift-card/check";
constexpr const char* redeemPath = "/api/v1/user/gift-card/redeem";

TEST(GiftCard, APreviewTakesTheTemplateNameAndReadsRedeemableLeniently) {
    const auto preview = [](const char* data) { return readGiftCardPreview("C", parseJson(data)); };
    // Here template_name "T" wins over name "N", the number 7 becomes the text "7", and "TRUE"
    // counts in capitals too. The preview has two rewards, since the nested days object counts as
    // one entry.
    const auto full = preview(R"({"code_info":{"template_name":"T","name":"N","description":7},"can_redeem":"TRUE",
                                  "reason":"Once only","reward_preview":{"balance":2000,"days":{"a":1}}})");
    EXPECT_EQ(full.name, "T");
    EXPECT_EQ(full.description, "7");
    EXPECT_TRUE(full.canRedeem);
    EXPECT_EQ(full.reason, "Once only");
    EXPECT_EQ(full.rewardPreview.size(), 2);
    for (const char* redeemable : {R"({"can_redeem":1})", R"({"can_redeem":"1"})", R"({"can_redeem":"true"})"}) {
        EXPECT_TRUE(preview(redeemable).canRedeem) << redeemable;
    }
    // Whatever is not a known yes means no: a missing field, an unknown word such as "yes", and
    // data that is not an object at all.
    for (const char* not_ :
         {R"({"can_redeem":0})", R"({"can_redeem":"false"})", "{}", R"({"can_redeem":"yes"})", "[]"}) {
        EXPECT_FALSE(preview(not_).canRedeem) << not_;
    }
    // A code_info of the wrong type gives an empty name instead of an error.
    EXPECT_EQ(preview(R"({"code_info":[1]})").name, "");
    EXPECT_EQ(preview(R"({"code_info":{"name":"N"}})").name, "N");
}

class GiftCardsPage : public AccountTest {
protected:
    void SetUp() override {
        // The authorisation has to be stored before the page is shown, as the page needs a
        // signed-in user.
        storeAuthorisation();
        show("Veltora.Panel", "GiftCardsPage {}", {680, 900});
        session(); // The page is offered only to somebody signed in.
        ASSERT_TRUE(comesToShow("Gift card code"));
    }
};

TEST_F(GiftCardsPage, ChecksTheTrimmedCodeAndRedeemsItOnceHoweverOftenEnterIsPressed) {
    screen->click("Check gift card");
    screen->click("Gift card code");
    screen->type("   ");
    screen->press(Qt::Key_Return);
    EXPECT_EQ(requestCount(checkPath), 0);

    // Typed after the three blanks and with one more behind it, the code still has to be found, so
    // both ends are trimmed.
    screen->type("GIFT-2000 ");
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(comesToShow("Welcome gift"));
    EXPECT_TRUE(screen->shows("balance: 2000"));

    panel.stall(redeemPath);
    screen->click("Redeem gift card");
    // Puts the focus back into the code field, so that both Returns arrive there while the
    // redemption is pending. They must start neither another check nor another redemption, as the
    // counts at the end confirm.
    screen->click("Gift card code");
    screen->press(Qt::Key_Return);
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return requestCount(redeemPath) == 1; }));
    panel.respond(panel.requests.last());
    ASSERT_TRUE(comesToSay("The gift card has been redeemed"));
    EXPECT_EQ(requestCount(checkPath), 1);
    EXPECT_EQ(requestCount(redeemPath), 1);
    // The card is credited once; a second redemption would have made it 4500.
    EXPECT_EQ(panel.demoAccount().balance, 500 + 2000);
    EXPECT_FALSE(screen->shows("Welcome gift"));
}

TEST_F(GiftCardsPage, TypingDropsThePreviewAndAUsedCardShowsWhy) {
    panel.state.giftCards["GIFT-2000"].isUsed = true;
    screen->click("Gift card code");
    screen->type("GIFT-2000");
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(comesToShow("This gift card has been used"));
    EXPECT_FALSE(screen->get("Redeem gift card").isEnabled());
    screen->type("x");
    EXPECT_FALSE(screen->shows("Welcome gift"));
}

TEST_F(GiftCardsPage, ARedemptionWhoseRefreshFailsIsStillReportedAsDone) {
    screen->click("Gift card code");
    screen->type("GIFT-2000");
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(comesToShow("Welcome gift"));
    // Set only after the preview is there, so that it hits the refresh after the redemption.
    // Success and failure are then told separately.
    panel.fail("/api/v1/user/info", 500, "Later");
    screen->click("Redeem gift card");
    EXPECT_TRUE(comesToSay("The gift card has been redeemed"));
    EXPECT_TRUE(comesToSay("Later"));
    EXPECT_FALSE(screen->shows("Welcome gift"));
}

TEST_F(GiftCardsPage, AFailedCheckIsToldAndAnAnswerForACodeTypedOverIsDropped) {
    screen->click("Gift card code");
    screen->type("NO-SUCH-CARD");
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(comesToSay("The gift card does not exist"));

    panel.stall(checkPath);
    screen->press(Qt::Key_A, Qt::ControlModifier);
    screen->type("GIFT-2000");
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return requestCount(checkPath) == 2; }));
    // The field now holds GIFT-20000, so the held answer for GIFT-2000 no longer belongs to it.
    screen->type("0");
    panel.respond(panel.requests.last());
    // The comma operator lets the window settle before each look. The button becoming enabled
    // again marks the answer as handled; checking earlier would find no preview simply because
    // none had arrived.
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->get("Check gift card").isEnabled(); }));
    EXPECT_FALSE(screen->shows("Welcome gift"));
    EXPECT_FALSE(screen->shows("Redeem gift card"));
}

TEST_F(GiftCardsPage, ALeftPageStillTellsWhatCameOfTheCardAndTheSessionFollowsIt) {
    screen->click("Gift card code");
    screen->type("GIFT-2000");
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(comesToShow("Welcome gift"));
    panel.stall(redeemPath);
    screen->click("Redeem gift card");
    ASSERT_TRUE(waitUntil([&] { return requestCount(redeemPath) == 1; }));
    // Opening the page may already have asked for the account, so the refresh is recognised by a
    // rise above this count.
    const auto infoRequests = requestCount("/api/v1/user/info");
    screen.reset();
    window.reset();

    panel.respond(panel.requests.last());
    // With the window gone there is no screen to read, so the message is looked for among those
    // that reached the user.
    EXPECT_TRUE(waitUntil([&] { return user.messages.contains("The gift card has been redeemed"); }));
    EXPECT_TRUE(waitUntil([&] { return requestCount("/api/v1/user/info") > infoRequests; }));
    EXPECT_TRUE(waitUntil([&] { return read(accountSessionProvider).data->user->balance == 500 + 2000; }));
}

} // namespace
} // namespace veltora::test
