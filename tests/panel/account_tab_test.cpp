/*
 * Drives the account page of a signed-in user against a test panel server and checks what the
 * screen shows, which pages its entries open and which links reach the desktop. The fixture
 * installs a recorder for https links; showTab then stores the sign-in, shows the page and waits
 * for its entries, after which a test acts through clicks and typed text. Server state is set
 * through panel, and reaches the page when it is first shown, refreshed or given a new site
 * configuration. Two tests call quickAccessEntries and isActivated directly and need no window.
 */
#include "base/text.h"
#include "l10n/messages.h"
#include "panel/account/mine_model.h"
#include "panel/session/account_session.h"
#include "panel/site/site_bootstrap.h"
#include "state/navigation.h"
#include "support/account/account_test.h"
#include "support/link_recorder.h"

#include <QDesktopServices>
#include <QQuickItem>

namespace veltora::test {
namespace {

class AccountTab : public AccountTest {
protected:
    // The recorder has to be in place before a test presses a link, or the address would go to the
    // system's browser. Qt does not own the handler object, so the destructor takes it off while
    // the recorder, a member, is still alive.
    AccountTab() {
        QDesktopServices::setUrlHandler("https", &desktop, "open");
        panel.siteConfig["Customer"] = "https://community.example.com/join";
    }
    ~AccountTab() override { QDesktopServices::unsetUrlHandler("https"); }

    // The sign-in is stored first, so that it is already there when the page is created. The page
    // label is set only after session() has been called, and the wait for the quick access heading
    // marks the page as ready for clicks. ASSERT_TRUE ends only this helper, not the test that
    // called it.
    void showTab(const QString& qml = "AccountTabPage {}") {
        storeAuthorisation();
        show("Veltora.Panel", qml, {760, 1000});
        session();
        container().set(currentPageLabelProvider, PageLabel::account);
        ASSERT_TRUE(comesToShow(messages::quickAccess()));
    }

    /// Opens the entry and goes back from the page it opened.
    void visit(const QString& entry, const QString& pageShows) {
        // Adds the entry's name to a failure, since one test calls this helper eight times.
        SCOPED_TRACE(entry.toStdString());
        screen->click(entry);
        ASSERT_TRUE(comesToShow(pageShows));
        // The tab must be covered by now; otherwise the last wait would succeed at once, without
        // the way back having worked.
        EXPECT_FALSE(screen->shows(messages::quickAccess()));
        screen->click("Back");
        ASSERT_TRUE(comesToShow(messages::quickAccess()));
    }

    LinkRecorder desktop;
};

TEST_F(AccountTab, TheCardTellsThePlanTheMoneyAndTheTraffic) {
    auto& account = panel.demoAccount();
    account.upload = 0;
    // 1.5 GiB, which the card shows as "1.5 GB". Upload is set to 0 so that the used traffic is
    // the download alone.
    account.download = 3 * (sandbox::gibibyte / 2);
    showTab();
    for (const QString& text : {QString(sandbox::demoEmail), messages::expiresOn(), QString("¥5.00"),
                                QString("¥238.80"), QString("1.5 GB / 200 GB"), messages::renewSubscription()}) {
        EXPECT_TRUE(screen->shows(text)) << qPrintable(text);
    }
    // Both texts must be absent: with 1.5 of 200 GB used there is no reason for a reset, and the
    // hint on syncing belongs to an account without a plan.
    EXPECT_FALSE(screen->shows(messages::resetTraffic()) || screen->shows(messages::autoSyncAfterPurchase()));

    // A plan at its limit offers the reset; the refresh brings it without the loading view in between.
    account.download = 190 * sandbox::gibibyte;
    // The server's figures have changed, but the page shows the old ones until it fetches again.
    // 190 of 200 GB is 95 percent, enough for the reset to be offered before the traffic is used
    // up.
    screen->click("Refresh");
    ASSERT_TRUE(comesToShow(messages::resetTraffic()));
    EXPECT_TRUE(screen->shows("190 GB / 200 GB"));
}

TEST_F(AccountTab, TheNamesOfTheAmountsFitANarrowWindowInLongerLanguagesAtALargeTextSize) {
    showCramped("AccountTabPage {}", {380, 700});
    container().set(currentPageLabelProvider, PageLabel::account);
    ASSERT_TRUE(comesToShow(messages::quickAccess()));
    for (const QString& name : {messages::balance(), messages::commission()}) {
        // A text item sets this property when it had to cut its text short, so the check finds an
        // ellipsis that a comparison of the full name would miss.
        EXPECT_EQ(screen->get(name).property("truncated"), false) << qPrintable(name);
    }
}

TEST_F(AccountTab, EachEntryOpensItsPageAndComesBack) {
    showTab();
    visit(messages::orders(), "T900");
    visit(messages::trafficDetails(), messages::ratedTraffic());
    visit(messages::supportTickets(), "Slow in the evening");
    visit(messages::accountSettings(), messages::changePassword());
    visit(messages::notices(), "Maintenance on Sunday night");
    visit(messages::usageDocs(), "Coupons and gift cards");
    visit(messages::inviteAndCommission(), messages::invitationStatistics());
    visit(messages::giftCards(), messages::giftCardCode());

    // Purchasing is another tab, not a page on top of this one. The press changes the current
    // label and there is no way back to take, so it cannot go through visit and comes last.
    screen->click(messages::purchasePlan());
    EXPECT_EQ(read(currentPageLabelProvider), PageLabel::plans);
}

TEST_F(AccountTab, CommissionAndAGiftCardMoveMoneyThatTheCardThenShows) {
    showTab();
    ASSERT_TRUE(screen->shows("¥5.00") && screen->shows("¥238.80"));
    screen->click(messages::inviteAndCommission());
    ASSERT_TRUE(comesToShow(messages::invitationStatistics()));
    screen->click(messages::transfer());
    ASSERT_TRUE(comesToShow(messages::transferCommission()));
    screen->click(messages::transferAmount());
    // 38.80 of the commission moves to the balance: 238.80 - 38.80 leaves 200.00, and 5.00 + 38.80
    // makes 43.80. Both sums are checked on the card further down.
    screen->type("38.8");
    screen->click(messages::confirm());
    ASSERT_TRUE(comesToSay(messages::commissionTransferred()));

    // What is left is just enough for a payout, which the panel files as a ticket.
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->get(messages::applyWithdrawal()).isEnabled(); }));
    screen->click(messages::applyWithdrawal());
    ASSERT_TRUE(comesToShow(messages::withdrawalAccount()));
    screen->click(messages::withdrawalAccount());
    screen->type("DE02 1203");
    screen->click(messages::applyWithdrawal());
    ASSERT_TRUE(comesToSay(messages::withdrawalSubmitted()));
    screen->click("Back");
    ASSERT_TRUE(comesToShow("¥43.80"));
    // The request for a payout leaves the commission at 200.00 on the card; it only adds the
    // ticket that is looked for next.
    EXPECT_TRUE(screen->shows("¥200.00"));
    screen->click(messages::supportTickets());
    ASSERT_TRUE(comesToShow("Commission withdrawal"));
    screen->click("Back");

    screen->click(messages::giftCards());
    ASSERT_TRUE(comesToShow(messages::giftCardCode()));
    screen->click(messages::giftCardCode());
    screen->type("GIFT-2000");
    // Return in the code field looks the card up and shows what it is; the money moves only with
    // the redeem button after it.
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(comesToShow("Welcome gift"));
    screen->click(messages::redeemGiftCard());
    ASSERT_TRUE(comesToSay("The gift card has been redeemed"));
    screen->click("Back");
    // 43.80 + 20.00 from the card.
    EXPECT_TRUE(comesToShow("¥63.80"));
}

TEST_F(AccountTab, TheEntriesTakeTwoColumnsFromAGrid600Wide) {
    showTab();
    // The grid is the window less the page's sides of 18.
    for (const auto& [width, isPaired] : {std::pair{636, true}, std::pair{635, false}}) {
        // 636 - 2 * 18 = 600 gives two columns and 635 - 36 = 599 gives one, so the pair of widths
        // stands on either side of the limit.
        screen->resize({width, 1000});
        const qreal purchase = screen->get(messages::purchasePlan()).mapToScene({}).y();
        // The first two entries share a row exactly when their tops are equal. Scene coordinates
        // are used so that the comparison does not depend on the items' parents.
        EXPECT_EQ(purchase == screen->get(messages::orders()).mapToScene({}).y(), isPaired) << width;
    }
}

TEST_F(AccountTab, OutsideLinksAskFirstAndAMissingOneCannotBePressed) {
    showTab();
    screen->click(messages::joinGroup());
    ASSERT_TRUE(comesToShow(messages::externalLink()));
    screen->click(messages::cancel());
    screen->click(messages::officialWebsite());
    ASSERT_TRUE(comesToShow(messages::externalLink()));
    screen->click(messages::go());
    ASSERT_TRUE(waitUntil([this] { return !desktop.links.isEmpty(); }));
    // The list holds the website alone, which also shows that the cancelled group link was never
    // opened.
    EXPECT_EQ(desktop.links, QList{QUrl(panel.origin())});

    // An empty address keeps the entry on the page but disables it. The change takes effect
    // through applySiteConfig, after which the page has to be waited for again.
    panel.siteConfig["Customer"] = "";
    applySiteConfig();
    ASSERT_TRUE(comesToShow(messages::quickAccess()));
    EXPECT_FALSE(screen->get(messages::joinGroup()).isEnabled());
}

TEST_F(AccountTab, EntriesFollowTheSitesSwitches) {
    const QString website = "https://panel.example.com";
    struct Case {
        PanelFeatureFlags offers;
        QString websiteUrl;
        QStringList keys;
    };
    const QStringList always = {"purchasePlan", "orders"};
    const QStringList rest = {"usageDocs", "inviteAndCommission"};
    // The first case has every switch off and the second has the four listed ones on. The expected
    // keys are compared in order, so they also fix where each optional entry stands among the
    // permanent ones.
    for (const auto& [offers, websiteUrl, keys] : {
             Case{{}, "", always + rest + QStringList{"officialWebsite", "joinGroup", "accountSettings"}},
             Case{{.notices = true, .supportTickets = true, .giftCards = true, .trafficDetails = true},
                  website,
                  always + QStringList{"trafficDetails", "supportTickets", "notices"} + rest +
                      QStringList{"giftCards", "officialWebsite", "joinGroup", "accountSettings"}},
         }) {
        const auto entries = quickAccessEntries({.featureFlags = offers}, websiteUrl, "");
        EXPECT_EQ(mapped(entries, &QuickAccessEntry::key), keys);
        // An entry without an address stays in the list and is only marked as unavailable. The
        // group's address is empty in both cases, the website's only in the first.
        EXPECT_EQ(findBy(entries, &QuickAccessEntry::key, QString("officialWebsite"))->isAvailable,
                  !websiteUrl.isEmpty());
        EXPECT_FALSE(findBy(entries, &QuickAccessEntry::key, QString("joinGroup"))->isAvailable);
    }
}

TEST_F(AccountTab, AnAccountIsActivatedByAWorkingPlanOrAllowance) {
    const PanelPlan plan{.id = 2, .name = "Pro"};
    // A plan or an allowance above 0 is enough alone, having neither is not, and an inactive
    // subscription outweighs both. The second and third cases leave active at its default, so that
    // default has to be true.
    for (const auto& [subscription, activated] : {
             std::pair{std::optional<PanelSubscription>(), false},
             {PanelSubscription{.transferEnable = 0, .plan = plan}, true},
             {PanelSubscription{.transferEnable = 1}, true},
             {PanelSubscription{}, false},
             {PanelSubscription{.transferEnable = 1, .plan = plan, .active = false}, false},
         }) {
        EXPECT_EQ(isActivated({.subscription = subscription}), activated);
    }
}

TEST_F(AccountTab, WithoutAPlanItOffersOneAndTheUsersExpiryStandsInForTheSubscriptions) {
    // An empty object is a successful answer that names no plan, so the page shows its offer and
    // not an error.
    panel.answer("/api/v1/user/getSubscribe", {.body = R"({"status":"success","data":{}})"});
    showTab();
    for (const QString& text : {messages::noPlanTitle(), messages::status(), messages::notActivated(),
                                messages::autoSyncAfterPurchase(), messages::purchasePlanNow()}) {
        EXPECT_TRUE(screen->shows(text)) << qPrintable(text);
    }
    EXPECT_FALSE(screen->shows(messages::usedTraffic()));

    // This subscription has a plan but no expiry of its own, so the date on the card can only come
    // from the user's record.
    panel.answer("/api/v1/user/getSubscribe",
                 {.body = R"({"status":"success","data":{"plan_id":2,"transfer_enable":10,"plan":{"id":2}}})"});
    screen->click("Refresh");
    ASSERT_TRUE(comesToShow(messages::expiresOn()));
    EXPECT_TRUE(screen->shows(dateTextOf(*session().user->expiredAt)));
}

TEST_F(AccountTab, ARefreshThatFailsSaysWhyAndKeepsTheOverview) {
    showTab();
    panel.fail("/api/v1/user/info", 500, "Try later");
    screen->click("Refresh");
    // The server's own message is shown for a failed refresh, while the overview loaded earlier
    // stays in place.
    ASSERT_TRUE(comesToSay("Try later"));
    EXPECT_TRUE(screen->shows(messages::quickAccess()));
}

} // namespace
} // namespace veltora::test
