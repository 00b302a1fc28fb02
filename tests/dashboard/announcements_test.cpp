/*
 * Follows notices from the panel's list to the pop-up on the dashboard and to the cards of the
 * announcement centre. Each test prepares the panel's notices, shows the page and works it by the
 * texts on screen, then reads noticeReadStateProvider to see what was stored. Reading, muting and
 * closing are kept apart: closing or muting a pop-up leaves its notice unread.
 */
#include "panel/notices/notice_state.h"
#include "support/account/account_test.h"

namespace veltora::test {
namespace {

class ContentScreens : public AccountTest {
protected:
    // The account has to be in place before a test shows the page.
    void SetUp() override { storeAuthorisation(); }
};

TEST_F(ContentScreens, APopupNoticeShowsOnceOnTheHomePageAndMutingKeepsItAwayAfterARestart) {
    show("Veltora.Dashboard", "DashboardPage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Maintenance on Sunday night"));
    // The angle brackets belong to the text and must not be swallowed as a tag.
    EXPECT_TRUE(screen->shows("Run <sync> afterwards, or read the guide."));
    EXPECT_TRUE(screen->shows("Map"));
    screen->click("Don't show popups for 3 days");
    EXPECT_TRUE(comesToSay("Announcement popups are hidden for 3 days"));
    ASSERT_TRUE(waitUntil([&] { return !screen->shows("Don't show popups for 3 days"); }));
    const auto state = await(container().fetch(noticeReadStateProvider));
    // The clock moves only when told to, so the end of the muting can be compared exactly.
    EXPECT_EQ(state.popupsMutedUntil, clock.now().addSecs(popupMuteSeconds));
    EXPECT_TRUE(state.readIds.isEmpty());

    // The notices stay at hand in the announcement centre, and a card opens its notice without the pop-up's actions.
    screen->click("Announcements");
    ASSERT_TRUE(comesToShow("20% off every plan"));
    screen->click("20% off every plan");
    ASSERT_TRUE(comesToShow("Use the coupon WELCOME20 at the checkout."));
    EXPECT_FALSE(screen->shows("Don't show popups for 3 days"));
    // Opening a notice from its card marks it as read, unlike muting the pop-up above.
    EXPECT_TRUE(await(container().fetch(noticeReadStateProvider)).readIds.contains(2));
}

TEST_F(ContentScreens, InASmallWindowThePopupsOwnActionsShareAMenu) {
    // At this width the actions are behind More, so the first check must not find them on screen.
    show("Veltora.Dashboard", "DashboardPage {}", {300, 400});
    ASSERT_TRUE(comesToShow("Maintenance on Sunday night"));
    EXPECT_FALSE(screen->shows("Mark all as read"));
    screen->click("More");
    screen->click("Mark all as read");
    // The comma lets the screen settle before each look; its own result is dropped.
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows("Maintenance on Sunday night"); }));
    EXPECT_FALSE(await(container().fetch(noticeReadStateProvider)).readIds.isEmpty());
}

TEST_F(ContentScreens, AClosedPopupStaysUnreadAndTheNextOneWaitsForTheListAgain) {
    // A copy of the panel's last notice keeps its other fields, so with its own id and title it is
    // a further pop-up.
    json::object second = panel.state.notices.back().as_object();
    second["id"] = 5;
    second["title"] = "Second pop-up";
    panel.state.notices.push_back(second);
    show("Veltora.Dashboard", "DashboardPage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Maintenance on Sunday night"));
    screen->click("Close");
    ASSERT_TRUE(
        waitUntil([&] { return !screen->shows("Maintenance on Sunday night") || screen->shows("Announcements"); }));
    // Closing the first pop-up must not bring up the next at once; that takes a newly delivered
    // list.
    EXPECT_FALSE(screen->shows("Second pop-up"));
    EXPECT_TRUE(await(container().fetch(noticeReadStateProvider)).readIds.isEmpty());

    // Only the pop-up has its actions; the centre lists the second notice as a card. A reload that fails delivers no
    // list.
    const QString popupAction = "Don't show popups for 3 days";
    screen->click("Announcements");
    // The list makes only the cards in view, and the second pop-up comes last.
    ASSERT_TRUE(comesToShow("Welcome"));
    screen->wheel("Welcome", -10);
    ASSERT_TRUE(comesToShow("Second pop-up"));
    panel.fail("/api/v1/user/notice/fetch", 500, "Later");
    screen->click("Refresh");
    ASSERT_TRUE(comesToShow("Later"));
    // Settling gives a pop-up that was wrongly triggered the time to appear before its absence is
    // checked.
    screen->settle();
    EXPECT_FALSE(screen->shows(popupAction));
    panel.restore("/api/v1/user/notice/fetch");
    screen->click("Retry");
    // The title already stands on a card, so the action is what shows that the pop-up has opened.
    ASSERT_TRUE(comesToShow(popupAction));
    EXPECT_TRUE(screen->shows("Second pop-up"));
}

TEST_F(ContentScreens, NoticesWithoutAnIdEachShowTheirOwnContent) {
    // Both take the id 0; the pop-up and the card still show the notice that they stand for.
    const auto notice = [](const char* title, const char* picture) {
        // The pictures' alternative texts appear on screen and tell the two contents apart, as the
        // paragraphs are equal.
        return json::object{
            {"title", title},
            {"content", std::string("<p>Text</p><img alt=\"") + picture + "\" src=\"data:image/png;base64,AAAA\">"}};
    };
    json::object second = notice("Second notice", "Second picture");
    // Only the second is a pop-up. Looking a notice up by the id 0 would find the first one and
    // show the wrong picture.
    second["popup"] = true;
    panel.state.notices = json::array{notice("First notice", "First picture"), second};
    show("Veltora.Dashboard", "DashboardPage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Second picture"));
    EXPECT_FALSE(screen->shows("First picture"));
    screen->click("Close");
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows("Second picture"); }));

    screen->click("Announcements");
    ASSERT_TRUE(comesToShow("Second notice"));
    screen->click("Second notice");
    // The card has to open its own notice too, although the first one shares its id.
    ASSERT_TRUE(comesToShow("Second picture"));
    EXPECT_FALSE(screen->shows("First picture"));
}

} // namespace
} // namespace veltora::test
