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
        screen->click("Slow in the evening");
        ASSERT_TRUE(comesToShow("Tokyo is slow after eight."));
    });
}

TEST_F(PanelPages, TrafficDetails) {
    shoot("traffic-details", "TrafficDetailsPage {}", messages::ratedTraffic());
}

TEST_F(PanelPages, AccountSettings) {
    shoot("account-settings", "AccountSettingsPage {}", messages::lastLogin()); // Shown once the account has come.
}

TEST_F(PanelPages, NoticesAndKnowledge) {
    shoot("notices", "NoticesPage {}", "20% off every plan");
    shoot("notice-open", "NoticesPage {}", "20% off every plan", [this] {
        screen->scrollIntoView("Maintenance on Sunday night");
        screen->click("Maintenance on Sunday night");
        ASSERT_TRUE(comesToShow("What changes"));
    });
    shoot("knowledge-base", "KnowledgeBasePage {}", "Coupons and gift cards");
}

TEST_F(PanelPages, Dialogs) {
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
        ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->get(messages::applyWithdrawal()).isEnabled(); }));
        screen->click(messages::applyWithdrawal());
    });
}

} // namespace
} // namespace veltora::test
