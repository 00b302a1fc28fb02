/*
 * Covers invitations in two parts: the plain functions that build links, count pages, read amounts
 * and decide on payouts, and the page that uses such rules. The page tests prepare the panel first
 * and open the page with showPage(), because that is when the data is first loaded. Held answers
 * show what happens on double clicks, during a refresh and after the window has closed. Amounts
 * are whole cents throughout, so 20000 stands for the ¥200.00 on the page.
 */
#include "l10n/messages.h"
#include "panel/invite/invite_operations.h"
#include "support/account/account_test.h"
#include "ui_kit/pictures/qr_code.h"

#include <QQuickItem>

namespace veltora::test {
namespace {

TEST(Invitations, ALinkCarriesTheEncodedCodeAfterTheInviteLinkOrTheRegistrationPage) {
    // A blank in the code becomes a plus sign. In the next case "&" becomes %26, since a bare one
    // would end the code and start another query parameter.
    EXPECT_EQ(inviteLinkFor({.inviteLink = "https://x.test/r/"}, "ab cd"), "https://x.test/r/ab+cd");
    EXPECT_EQ(inviteLinkFor({.inviteLink = "https://x.test/?code="}, "a&b"), "https://x.test/?code=a%26b");
    // Without an invite link the registration page is used, at the panel's web address if there is
    // one and otherwise at the API address. With no address at all the link is empty.
    EXPECT_EQ(inviteLinkFor({.apiBaseUrl = "https://api.test", .panelWebUrl = "https://web.test"}, "AB"),
              "https://web.test/#/register?code=AB");
    EXPECT_EQ(inviteLinkFor({.apiBaseUrl = "https://api.test"}, "AB"), "https://api.test/#/register?code=AB");
    EXPECT_EQ(inviteLinkFor({}, "AB"), "");
}

TEST(Invitations, CommissionPagesCountFromTheTotalOrElseFromAFullPage) {
    const auto page = [](qint64 total, int number, int records) {
        // Builds a list of that many default records, since only their number matters to the page
        // count.
        return CommissionPage{.records = QList<CommissionRecord>(records), .total = total, .page = number};
    };
    struct Case {
        CommissionPage page;
        int count;
        bool hasNext;
    };
    // A known total decides by itself: 25 records at ten a page make 3 pages, and a total of 10
    // makes 1 although that page is full. With a total of 0 the page is the only clue: ten records
    // on page 1 promise a second page, while four or none on page 2 make it the last.
    for (const auto& [shown, count, hasNext] :
         {Case{page(25, 1, 10), 3, true}, Case{page(25, 3, 5), 3, false}, Case{page(0, 1, 10), 2, true},
          Case{page(0, 2, 4), 2, false}, Case{page(0, 2, 0), 2, false}, Case{page(10, 1, 10), 1, false},
          Case{page(3, 1, 3), 1, false}}) {
        EXPECT_EQ(commissionPageCount(shown), count) << shown.total << ' ' << shown.page;
        EXPECT_EQ(hasNextCommissionPage(shown), hasNext) << shown.total << ' ' << shown.page;
    }
}

TEST(Invitations, AnAmountIsAPositiveDecimalOfAtLeastOneCentThatFitsInCents) {
    // The third decimal rounds half up, so 12.345 gives 1235 and 0.005 gives 1, while 0.004 rounds
    // to nothing and is refused. The two long amounts lie on either side of the largest qint64:
    // its last cent is accepted and one more is refused. A double could not tell them apart, so
    // the digits have to be read exactly. Exponents, a decimal comma and "inf" are no amounts
    // here.
    const QList<std::pair<QString, std::optional<qint64>>> cases{{"12.345", 1235},
                                                                 {"19.99", 1999},
                                                                 {" 10 ", 1000},
                                                                 {".5", 50},
                                                                 {"0.005", 1},
                                                                 {"0", {}},
                                                                 {"0.004", {}},
                                                                 {"-3", {}},
                                                                 {"abc", {}},
                                                                 {"1,5", {}},
                                                                 {"", {}},
                                                                 {"1e3", {}},
                                                                 {"inf", {}},
                                                                 {"0012.5", 1250},
                                                                 {"92233720368547758.07", 9223372036854775807},
                                                                 {"92233720368547758.08", {}},
                                                                 {"99999999999999999999", {}}};
    for (const auto& [text, cents] : cases) {
        EXPECT_EQ(parseTransferAmount(text), cents) << text.toStdString();
    }
}

TEST(Invitations, APayoutNeedsTheMethodsAndTheLeastAmount) {
    const CommissionConfig open{.withdrawEnabled = true, .withdrawMethods = {"Bank"}, .minimumWithdrawalAmount = 20000};
    // The limit itself is enough: 19999 is one cent short, 20000 passes.
    EXPECT_FALSE(canWithdraw(open, 19999));
    EXPECT_TRUE(canWithdraw(open, 20000));
    EXPECT_FALSE(canWithdraw({.withdrawEnabled = false, .minimumWithdrawalAmount = 20000}, 50000));
    // Enabled but without a single method, a payout is refused whatever the amount.
    EXPECT_FALSE(canWithdraw({.withdrawEnabled = true}, 0));
}

} // namespace
} // namespace veltora::test

namespace veltora::test {
namespace {

constexpr const char* invitePath = "/api/v1/user/invite/save";
constexpr const char* transferPath = "/api/v1/user/transfer";
constexpr const char* withdrawPath = "/api/v1/user/ticket/withdraw";

class InvitePage : public AccountTest {
protected:
    // Whatever the first load should find, such as site settings, balances or failures, has to be
    // set before this call.
    void showPage() {
        storeAuthorisation();
        show("Veltora.Panel", "InviteCommissionPage {}", {680, 1800});
        ASSERT_TRUE(comesToShow("Invitation statistics"));
    }

    // Selects the old text before typing, so that a second value replaces the first instead of
    // following it.
    void fill(const QString& field, const QString& text) {
        screen->click(field);
        screen->press(Qt::Key_A, Qt::ControlModifier);
        screen->type(text);
    }
};

TEST_F(InvitePage, MakesACodeOnceAndSharesItsLinkAsTextAndAsAReadableCode) {
    panel.siteConfig["InviteLink"] = "https://web.test/register/";
    showPage();
    panel.stall(invitePath);
    // Both clicks fall while the answer is held, so only the first may send a request. The count
    // is checked again after the list has grown to two codes.
    screen->click("Create code");
    screen->click("Create code");
    ASSERT_TRUE(waitUntil([&] { return requestCount(invitePath) == 1; }));
    panel.respond(panel.requests.last());
    ASSERT_TRUE(comesToSay("Invitation code created"));
    ASSERT_TRUE(comesToShow("Invitation codes (2)"));
    EXPECT_EQ(requestCount(invitePath), 1);

    screen->click("Copy");
    // Only the start is compared, as the code itself is not fixed in this test.
    EXPECT_TRUE(user.clipboard.startsWith("https://web.test/register/")) << user.clipboard.toStdString();
    EXPECT_TRUE(comesToSay("Copy success"));

    const QString link = user.clipboard;
    screen->click("QR code");
    ASSERT_TRUE(comesToShow("invite-qr-code"));
    const QQuickItem& code = screen->get("invite-qr-code");
    // Maps the item to window coordinates and cuts it out of a picture of the window.
    // toAlignedRect() rounds outwards to whole pixels, so no edge of the code is lost. Decoding
    // that picture proves that the code can be read as drawn, not just that an item is there.
    const QImage picture = window->grabWindow().copy(code.mapRectToScene(code.boundingRect()).toAlignedRect());
    EXPECT_EQ(readQrCode(picture), link);
}

TEST_F(InvitePage, ACodeAskedForBeforeThePageClosedIsStillReported) {
    showPage();
    panel.stall(invitePath);
    screen->click("Create code");
    ASSERT_TRUE(waitUntil([&] { return requestCount(invitePath) == 1; }));
    // The page is destroyed while its request is still open, so the report has to come from
    // something that outlives the page.
    screen.reset();
    window.reset();
    panel.respond(panel.requests.last());
    EXPECT_TRUE(waitUntil([&] { return user.messages.contains("Invitation code created"); }));
}

TEST_F(InvitePage, ACodeOfAnyLengthTakesAtMostTwoLines) {
    // Makes 480 characters without a blank, far more than two lines can hold.
    const QString longCode = QString("LONGCODE").repeated(60);
    panel.demoAccount().inviteCodes.push_back(json::object{{"code", toJson(longCode)}});
    showPage();
    ASSERT_TRUE(comesToShow(longCode));
    // Measures the item around the text, with the short FRIEND01 as the height of one line. A
    // ratio between 1.5 and 2.5 means two lines while leaving room for spacing.
    const auto shownHeight = [&](const QString& code) { return screen->get(code).parentItem()->height(); };
    EXPECT_GT(shownHeight(longCode), shownHeight("FRIEND01") * 1.5);
    EXPECT_LT(shownHeight(longCode), shownHeight("FRIEND01") * 2.5);
}

TEST_F(InvitePage, PagesThroughTheCommissionRecords) {
    showPage();
    screen->click("Commission records");
    ASSERT_TRUE(comesToShow("Commission records (12)"));
    // T800 on the first page and T789 on the second are the two ends of twelve records numbered
    // downwards.
    EXPECT_TRUE(screen->shows("Page 1 of 2") && screen->shows("T800"));
    EXPECT_FALSE(screen->get("commission-page-previous").isEnabled());
    screen->click("commission-page-next");
    ASSERT_TRUE(comesToShow("Page 2 of 2"));
    EXPECT_TRUE(screen->shows("T789"));
    EXPECT_FALSE(screen->get("commission-page-next").isEnabled());

    // A pull starts again from the first page.
    const auto infoRequests = requestCount("/api/v1/user/info");
    const QPoint top = TestWindow::centreOf(screen->get("Account information"));
    screen->drag(top, top + QPoint(0, 300));
    // The rise in requests proves that the drag was taken as a pull; without it, a return to page
    // 1 would have no known cause.
    ASSERT_TRUE(waitUntil([&] { return requestCount("/api/v1/user/info") > infoRequests; }));
    EXPECT_TRUE(comesToShow("Page 1 of 2"));
}

TEST_F(InvitePage, ARefreshSaysThatTheDataReloadsWhileTheOldStaysInView) {
    showPage();
    const QString fetchPath = "/api/v1/user/invite/fetch";
    // The first load has already asked for this path, so only a rise above this count belongs to
    // the click.
    const auto fetches = requestCount(fetchPath);
    panel.stall(fetchPath);
    screen->click("Refresh");
    ASSERT_TRUE(waitUntil([&] { return requestCount(fetchPath) > fetches; }));
    screen->settle();
    EXPECT_TRUE(screen->shows(messages::loadingPanelData()));
    EXPECT_TRUE(screen->shows("Invitation statistics"));

    // Picks the held request by its path, because a refresh may send others after it and the last
    // of all could be one of those.
    panel.respond(panel.requestsTo(fetchPath).last());
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows(messages::loadingPanelData()); }));
    EXPECT_TRUE(screen->shows("Invitation statistics"));
}

TEST_F(InvitePage, TransfersTheTypedAmountOnceAndReportsItThoughTheRefreshFails) {
    showPage();
    screen->click("Transfer");
    ASSERT_TRUE(comesToShow("Transfer commission to balance"));
    // An amount of zero keeps the dialog open and sends nothing, which the count of 1 further down
    // confirms.
    fill("Transfer amount", "0");
    screen->click("Confirm");
    EXPECT_TRUE(screen->shows("Transfer commission to balance"));
    fill("Transfer amount", "12.345");
    panel.fail("/api/v1/user/info", 500, "Later");
    screen->click("Confirm");
    ASSERT_TRUE(comesToSay("Commission transferred"));
    // 12.345 is credited as 1235 cents, the same rounding as in parseTransferAmount.
    EXPECT_EQ(panel.demoAccount().balance, 500 + 1235);
    EXPECT_EQ(requestCount(transferPath), 1);
    EXPECT_TRUE(comesToSay("Later"));

    // The balance is the panel's to guard.
    screen->click("Transfer");
    fill("Transfer amount", "99999");
    screen->click("Confirm");
    EXPECT_TRUE(comesToSay("Insufficient commission balance"));
    // The excessive amount did go out as a second request, so the refusal is the panel's answer
    // and not a check on the page.
    EXPECT_EQ(requestCount(transferPath), 2);
}

TEST_F(InvitePage, WithoutItsConfigurationThereIsNoPayoutButStillATransfer) {
    panel.fail("/api/v1/user/comm/config", 500, "Later");
    showPage();
    // The configuration's own "Refresh" beside that of the page.
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->visibleNames().count("Refresh") == 2; }));
    // Without the configuration neither the methods nor the least amount are known, so a payout
    // stays closed. A transfer needs neither.
    EXPECT_FALSE(screen->get("Request withdrawal").isEnabled());
    EXPECT_TRUE(screen->get("Transfer").isEnabled());
    EXPECT_FALSE(screen->shows("Minimum withdrawal: ¥200.00"));
}

TEST_F(InvitePage, AsksForAPayoutWithTheChosenMethodAndATrimmedAccount) {
    showPage();
    // The button stays disabled until the commission configuration has arrived, so a click right
    // after showPage() could come too early.
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->get("Request withdrawal").isEnabled(); }));
    screen->click("Request withdrawal");
    ASSERT_TRUE(comesToShow("Commission withdrawal"));
    screen->click("Wallet");
    fill("Withdrawal account", "   ");
    // The same name now stands for the button that submits the dialog. An account of blanks alone
    // must not send anything.
    screen->click("Request withdrawal");
    EXPECT_EQ(requestCount(withdrawPath), 0);
    fill("Withdrawal account", " wallet-7 ");
    screen->click("Request withdrawal");
    ASSERT_TRUE(comesToSay("Withdrawal request submitted. Track it under My tickets."));
    // The request becomes a ticket whose text is the method, a colon and the trimmed account.
    EXPECT_EQ(panel.demoAccount().tickets.first().messages.first().text, "Wallet: wallet-7");
}

TEST_F(InvitePage, APayoutRefusedAfterThePageClosedIsStillTold) {
    showPage();
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->get("Request withdrawal").isEnabled(); }));
    screen->click("Request withdrawal");
    fill("Withdrawal account", "wallet-7");
    panel.stall(withdrawPath);
    screen->click("Request withdrawal");
    ASSERT_TRUE(waitUntil([&] { return requestCount(withdrawPath) == 1; }));
    screen.reset();
    window.reset();
    // Lowered only after the request has left, so the page still allowed the payout and the
    // refusal can come only from the panel.
    panel.demoAccount().commissionBalance = 100;
    panel.respond(panel.requests.last());
    EXPECT_TRUE(waitUntil([&] { return user.messages.contains("Your commission is below the minimum withdrawal"); }));
}

TEST_F(InvitePage, BelowTheLeastAmountThereIsNoPayoutButTheLeastIsShown) {
    // One cent below the least amount of 20000, which closes the payout but leaves the transfer
    // open.
    panel.demoAccount().commissionBalance = 19'999;
    showPage();
    // The commission configuration comes apart from the overview.
    ASSERT_TRUE(comesToShow("Minimum withdrawal: ¥200.00"));
    EXPECT_FALSE(screen->get("Request withdrawal").isEnabled());
    EXPECT_TRUE(screen->get("Transfer").isEnabled());
}

} // namespace
} // namespace veltora::test
