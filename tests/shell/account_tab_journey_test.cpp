#include "l10n/messages.h"
#include "state/navigation.h"
#include "support/account/account_test.h"

namespace veltora::test {
namespace {

class AccountTabJourney : public AccountTest {
protected:
    /// The window's home frame with the pages of the program, on the account tab.
    void showHome() {
        dropPopupNotices();
        storeAuthorisation();
        show("Veltora.Shell\nimport Veltora.Dashboard\nimport Veltora.Panel", R"(AccountGate {
            home: Component {
                HomeFrame {
                    pageComponents: ({ dashboard: dashboard, account: account })
                    Component { id: dashboard; DashboardPage {} }
                    Component { id: account; AccountTabPage {} }
                }
            }
        })",
             {760, 900});
        session();
        container().set(currentPageLabelProvider, PageLabel::account);
    }

    void signIn() {
        screen->click(messages::email());
        screen->type(sandbox::demoEmail);
        screen->press(Qt::Key_Return);
        screen->type(sandbox::demoPassword);
        screen->press(Qt::Key_Return);
    }
};

TEST_F(AccountTabJourney, SigningOutReplacesTheWholeHomeFrameAndSigningInBringsTheHomePage) {
    showHome();
    ASSERT_TRUE(comesToShow(messages::quickAccess()));
    EXPECT_TRUE(screen->shows(messages::home()));
    screen->click(messages::purchasePlan());
    EXPECT_EQ(read(currentPageLabelProvider), PageLabel::plans);
    screen->click(messages::mine());

    screen->click(messages::logOut());
    ASSERT_TRUE(comesToShow("Welcome back"));
    EXPECT_FALSE(screen->shows(messages::home()) || screen->shows(messages::quickAccess()));
    EXPECT_FALSE(session().loggedIn);
    EXPECT_FALSE(secureStore.entries.contains(authKey));

    signIn();
    ASSERT_TRUE(comesToShow(messages::sync()));
    EXPECT_EQ(read(currentPageLabelProvider), PageLabel::dashboard);
    // The home frame may still be fading in over the sign-in page; choosing the tab again changes nothing.
    ASSERT_TRUE(waitUntil([&] {
        screen->click(messages::mine());
        return screen->shows(messages::quickAccess());
    }));

    // A page that the overview opened beside the rail goes with the frame.
    screen->click(messages::orders());
    ASSERT_TRUE(comesToShow("T900"));
    EXPECT_TRUE(screen->shows(messages::home()));
    await(account().signOut());
    ASSERT_TRUE(comesToShow("Welcome back"));
    signIn();
    ASSERT_TRUE(comesToShow(messages::sync()));
    EXPECT_TRUE(waitUntil([&] {
        screen->click(messages::mine());
        return screen->shows(messages::quickAccess());
    }));
    EXPECT_FALSE(screen->shows("T900"));
}

TEST_F(AccountTabJourney, ASignOutByKeyboardLeavesTheFocusInTheFirstFieldOfTheSignIn) {
    // The account tab shows a sign-in page of its own, made while the frame fades out.
    showHome();
    ASSERT_TRUE(comesToShow(messages::quickAccess()));
    for (int stop = 0; stop < 80 && screen->focusedName() != messages::logOut(); ++stop) {
        screen->press(Qt::Key_Tab);
    }
    ASSERT_EQ(screen->focusedName(), messages::logOut());
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(comesToShow("Welcome back"));
    screen->settle();
    EXPECT_EQ(screen->focusedName(), messages::email());
    screen->type(sandbox::demoEmail);
    EXPECT_EQ(screen->get(messages::email()).property("text").toString(), sandbox::demoEmail);
}

} // namespace
} // namespace veltora::test
