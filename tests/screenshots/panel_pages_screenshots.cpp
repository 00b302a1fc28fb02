// The account's pages, filled by the stand-in panel's demo account.
#include "l10n/messages.h"
#include "screenshots/panel_screenshot_test.h"

namespace veltora::test {
namespace {

class PanelPages : public PanelScreenshotTest {};

TEST_F(PanelPages, Tickets) {
    shoot("tickets", "SupportTicketsPage {}", "Slow in the evening");
    shoot("ticket-conversation", "SupportTicketsPage {}", "Slow in the evening", [this] {
        session();
        // The subject is both the text that tells the list has come and the row to click; the
        // conversation is then known by a message in it.
        screen->click("Slow in the evening");
        ASSERT_TRUE(comesToShow("Tokyo is slow after eight."));
    });
}

TEST_F(PanelPages, TrafficDetails) {
    // `ready` is evaluated once, before the first look, so it keeps the language in force at that
    // moment. Messages inside a prepare step are read anew for every look.
    shoot("traffic-details", "TrafficDetailsPage {}", messages::ratedTraffic());
    shoot("traffic-details-by-keyboard", "TrafficDetailsPage {}", messages::ratedTraffic(), [this] {
        // Keys go to what has the focus, so the scrollable area has to be reached before Page Down
        // and Down can move it.
        ASSERT_TRUE(screen->tabTo(toolkitMessages::scrollableContent()));
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Down}) {
            screen->press(key);
        }
    });
}

TEST_F(PanelPages, AccountSettings) {
    shoot("account-settings", "AccountSettingsPage {}", messages::lastLogin()); // Shown once the account has come.
}

TEST_F(PanelPages, NoticesAndKnowledge) {
    shoot("notices", "NoticesPage {}", "20% off every plan");
    shoot("notice-open", "NoticesPage {}", "20% off every plan", [this] {
        // The notice may lie outside a small window, so it is scrolled into view before the click.
        // The text from its body then shows that it has opened.
        screen->scrollIntoView("Maintenance on Sunday night");
        screen->click("Maintenance on Sunday night");
        ASSERT_TRUE(comesToShow("What changes"));
    });
    // Opened by Enter, the notice keeps the focus on its row, and Tab goes on to the link in its body.
    shoot("notice-link-by-keyboard", "NoticesPage {}", "20% off every plan", [this] {
        ASSERT_TRUE(screen->tabTo("Maintenance on Sunday night"));
        screen->press(Qt::Key_Return);
        ASSERT_TRUE(comesToShow("the guide"));
        // Checked before Tab goes on: `tabTo` might reach the link from another starting point
        // too, and a focus that had moved would go unnoticed.
        ASSERT_EQ(screen->focusedName(), "Maintenance on Sunday night");
        ASSERT_TRUE(screen->tabTo("the guide"));
    });
    // A closed row that the keyboard reached shows its whole ring, inside the card that clips it.
    shoot("notice-closed-by-keyboard", "NoticesPage {}", "20% off every plan",
          [this] { ASSERT_TRUE(screen->tabTo("20% off every plan")); });
    shoot("knowledge-base", "KnowledgeBasePage {}", "Coupons and gift cards");
}

TEST_F(PanelPages, Dialogs) {
    // The steps in this test only lead up to the dialog; `shootDialog` itself waits for it and
    // fails the test if none comes. Each button is scrolled into view first, since it can lie
    // below the edge in the small looks.
    shootDialog("ticket-create", "SupportTicketsPage {}", "Slow in the evening", [this] {
        screen->scrollIntoView(messages::createTicket());
        screen->click(messages::createTicket());
    });
    shootDialog("password-change", "AccountSettingsPage {}", messages::expirationReminder(), [this] {
        screen->scrollIntoView(messages::changePassword());
        screen->click(messages::changePassword());
    });
    shootDialog("invite-qr", "InviteCommissionPage {}", messages::invitationStatistics(), [this] {
        screen->scrollIntoView(messages::qrcode());
        screen->click(messages::qrcode());
    });
    shootDialog("commission-transfer", "InviteCommissionPage {}", messages::invitationStatistics(), [this] {
        screen->scrollIntoView(messages::transfer());
        screen->click(messages::transfer());
    });
    shootDialog("commission-withdrawal", "InviteCommissionPage {}", messages::invitationStatistics(), [this] {
        screen->scrollIntoView(messages::applyWithdrawal());
        // The statistics can be on screen while this button is still disabled, and a click on a
        // disabled button would open nothing. So it is polled until it is enabled, with the window
        // settled before each check.
        ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->get(messages::applyWithdrawal()).isEnabled(); }));
        screen->click(messages::applyWithdrawal());
    });
}

} // namespace
} // namespace veltora::test
