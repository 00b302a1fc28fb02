/*
 * Drives AccountGate in a test window against a simulated panel, from the first form or error to
 * the home that a session opens. Settings and failures go into the panel before the window opens,
 * so that the first request already meets them. After that the tests act by visible names, clicks
 * and keys, and wait for text before going on. Holding an answer with stall and releasing it with
 * respond gives them the moment between a request and its answer, where repeated input and
 * messages that should stay can be checked.
 */
#include "l10n/messages.h"
#include "panel/site/site_bootstrap.h"
#include "support/account/account_test.h"

#include <QPointer>
#include <QQuickItem>

#include <algorithm>

namespace veltora::test {
namespace {

constexpr const char* loginPath = "/api/v1/passport/auth/login";

class Gate : public AccountTest {
protected:
    // The home is a single label, so seeing "Inside" means that the gate has let the user through.
    void showGate() {
        show("Veltora.Panel", R"(AccountGate { home: Component { Label { text: "Inside" } } })", {680, 820});
    }

    // The click moves the focus into the field, and Ctrl+A selects what it holds, so that typing
    // replaces the old text instead of adding to it. The focus stays there, so a Return pressed
    // afterwards goes to the field filled last.
    void fill(const QString& field, const QString& text) {
        screen->click(field);
        screen->press(Qt::Key_A, Qt::ControlModifier);
        screen->type(text);
    }

    QString textIn(const QString& field) const { return screen->get(field).property("text").toString(); }

    /// The registration form of a panel that takes addresses of two domains, which starts with the first.
    void openRegistrationWithTwoDomains() {
        panel.state.guestConfig["email_whitelist_suffix"] = json::array{"one.test", "two.test"};
        showGate();
        // An ASSERT ends only the function it stands in, so a failure here returns to the calling
        // test, which then carries on.
        ASSERT_TRUE(comesToShow("Welcome back"));
        screen->click("Create account");
        ASSERT_TRUE(screen->shows(messages::choiceOfSetting(messages::emailDomain(), "@one.test")));
    }
};

TEST_F(Gate, AnErrorStaysUntilARetryEndsAndAnUnconfiguredSiteHasNoRetry) {
    const QString path = "/api/v1/guest/comm/config";
    panel.fail(path, 500, "Down");
    showGate();
    ASSERT_TRUE(comesToShow("Down"));

    // With the answer held, a count of 2 (the failed load and the retry) shows that the retry is
    // under way. Only then does the check that "Down" is still visible say anything about the
    // wait.
    panel.stall(path);
    screen->click("Retry");
    ASSERT_TRUE(waitUntil([&] { return requestCount(path) == 2; }));
    EXPECT_TRUE(screen->shows("Down"));
    panel.respond(panel.requests.last());
    ASSERT_TRUE(comesToShow("Welcome back"));

    // Replaces the site configuration by a default one while the gate is open. The gate has to
    // react to the change by itself, with an error that offers no Retry.
    container().set(panelSiteConfigProvider, std::make_shared<const PanelSiteConfig>());
    ASSERT_TRUE(comesToShow("Loading failed"));
    EXPECT_FALSE(screen->shows("Retry"));
}

TEST_F(Gate, ALongErrorIsShownWholeAndScrollsToItsRetry) {
    const QString path = "/api/v1/guest/comm/config";
    QStringList lines;
    // Forty lines make the message so tall that Retry has to be scrolled into view before it can
    // be clicked.
    for (int line = 1; line <= 40; ++line) {
        lines << QString("Line %1 of what the panel said").arg(line);
    }
    const QString error = lines.join('\n');
    panel.fail(path, 500, error);
    showGate();
    ASSERT_TRUE(comesToShow(error));
    // A Qt Quick text keeps its full string even when it is drawn cut short, so finding the error
    // by its text is not enough; truncated tells whether something was left out.
    EXPECT_FALSE(screen->get(error).property("truncated").toBool());

    screen->scrollIntoView("Retry");
    screen->click("Retry");
    EXPECT_TRUE(waitUntil([&] { return requestCount(path) == 2; }));
}

TEST_F(Gate, SignsInByKeyboardWithOneRequestHoweverOftenEnterIsPressed) {
    showGate();
    ASSERT_TRUE(comesToShow("Welcome back"));
    // Nothing is clicked first: the form has to open with the focus in the address, and Return has
    // to lead on to the password.
    screen->type(sandbox::demoEmail);
    screen->press(Qt::Key_Return);
    // Five characters are below the least length of eight, so Return brings the message instead of
    // a sign-in.
    screen->type("short");
    screen->press(Qt::Key_Return);
    EXPECT_TRUE(screen->shows(messages::passwordAtLeastEight()));

    // The login is held so that all three presses fall while the form is still waiting. The exact
    // count is checked only after "Inside" appears, which also catches a second request that was
    // sent late.
    panel.stall(loginPath);
    fill("Password", sandbox::demoPassword);
    for (int count = 0; count < 3; ++count) {
        screen->press(Qt::Key_Return);
    }
    ASSERT_TRUE(waitUntil([this] { return requestCount(loginPath) > 0; }));
    panel.respond(panel.requests.last());
    EXPECT_TRUE(comesToShow("Inside"));
    EXPECT_EQ(requestCount(loginPath), 1);

    await(account().signOut());
    ASSERT_TRUE(comesToShow("Welcome back"));
    EXPECT_EQ(textIn("Password"), "");
}

TEST_F(Gate, AfterAWalkWithTabEnterInTheAddressStillLeadsToThePasswordAndEveryStopShowsTheFocus) {
    showGate();
    ASSERT_TRUE(comesToShow("Welcome back"));
    screen->resize({380, 400}); // The page scrolls, so that its view takes the focus too.
    // A field shows its focus by its box; every other stop by its ring.
    const auto showsFocus = [](QQuickItem* focused) {
        // inherits() goes by the class name at run time and also accepts types derived from the
        // text field, as QML controls usually are.
        if (focused->inherits("QQuickTextField")) {
            return true;
        }
        // A lambda cannot call itself by name, so it is handed to itself as self. It searches the
        // item and all its descendants for a visible ring.
        const auto shows = [](const auto& self, QQuickItem* item) -> bool {
            // The QML engine may add a suffix to the class name of a QML type, as in
            // FocusRing_QMLTYPE_7, so only the start is compared.
            if (QString(item->metaObject()->className()).startsWith("FocusRing") && item->isVisible()) {
                return true;
            }
            return std::ranges::any_of(item->childItems(), [&](QQuickItem* child) { return self(self, child); });
        };
        return shows(shows, focused);
    };
    QStringList walked{screen->focusedName()};
    // The walk starts in "Email", so the first round has to skip the test for having come back, or
    // the loop would end before any Tab. Twelve stops bound a walk that never returns; the
    // assertions below then print its path.
    for (int stop = 0; stop < 12 && (stop == 0 || screen->focusedName() != "Email"); ++stop) {
        screen->press(Qt::Key_Tab);
        walked << screen->focusedName();
        EXPECT_TRUE(showsFocus(screen->window().activeFocusItem())) << walked.join(" > ").toStdString();
    }
    ASSERT_TRUE(walked.contains("Show password for Password")) << walked.join(" > ").toStdString();
    ASSERT_EQ(screen->focusedName(), "Email") << walked.join(" > ").toStdString();

    screen->type(sandbox::demoEmail);
    screen->press(Qt::Key_Return);
    EXPECT_EQ(screen->focusedName(), "Password");
    screen->type(sandbox::demoPassword);
    EXPECT_EQ(textIn("Password"), sandbox::demoPassword);
    screen->press(Qt::Key_Return);
    EXPECT_TRUE(comesToShow("Inside"));
}

TEST_F(Gate, EverySwitchOfTheFormByKeyboardLeavesTheFocusInTheFirstField) {
    showGate();
    ASSERT_TRUE(comesToShow("Welcome back"));
    // Space, Enter or the first Tab on a button that went with the old form would do nothing.
    const QList<std::tuple<QString, Qt::Key, QString>> switches{
        {messages::forgotPassword(), Qt::Key_Space, messages::resetPasswordPrompt()},
        {messages::backToSignIn(), Qt::Key_Return, messages::welcomeBackSignIn()},
        {messages::signUp(), Qt::Key_Space, messages::createAccountPrompt()},
        {messages::backToSignIn(), Qt::Key_Space, messages::welcomeBackSignIn()},
    };
    // The rows form a chain: each starts on the form that the row before it opened, from signing
    // in to the reset, back, to registration and back again. Their order therefore matters.
    for (const auto& [button, key, prompt] : switches) {
        for (int stop = 0; stop < 12 && screen->focusedName() != button; ++stop) {
            screen->press(Qt::Key_Tab);
        }
        ASSERT_EQ(screen->focusedName(), button);
        screen->press(key);
        ASSERT_TRUE(comesToShow(prompt));
        EXPECT_EQ(screen->focusedName(), messages::email()) << button.toStdString();
    }
    // Typing without a click shows that the field really receives keys and is not merely reported
    // as focused.
    screen->type("a@b.test");
    EXPECT_EQ(textIn(messages::email()), "a@b.test");
}

TEST_F(Gate, ARefreshOfTheAccountKeepsTheHomeThatAFileGivesAndASignOutDropsIt) {
    // With the authorisation stored before the window opens, the gate goes to the home without a
    // form.
    storeAuthorisation();
    show("Veltora.Panel", R"(AccountGate { home: "Panel/account/AccountTabPage.qml" })", {680, 820});
    ASSERT_TRUE(comesToShow(messages::quickAccess()));
    // A QPointer turns null when its item is destroyed. It thus tells a home that was kept from
    // one that was built again, which a search by name would find just as well.
    const QPointer<QQuickItem> home = &screen->get(messages::quickAccess());

    // As after a payment: whatever the pages of the home had open stays.
    panel.demoAccount().download += sandbox::gibibyte;
    await(account().refreshAccountSession());
    screen->settle();
    EXPECT_TRUE(home && screen->shows(messages::quickAccess()));

    await(account().signOut());
    ASSERT_TRUE(comesToShow("Welcome back"));
    // Gives a deletion that is put off to the event loop time to run before the pointer is
    // checked.
    screen->settle();
    EXPECT_FALSE(home);
}

TEST_F(Gate, RegistersWithAnAllowedDomainACodeAndAnInvitation) {
    panel.state.guestConfig["is_email_verify"] = panel.state.guestConfig["is_invite_force"] = 1;
    panel.state.guestConfig["email_whitelist_suffix"] = json::array{"one.test", "two.test", "three.test"};
    showGate();
    ASSERT_TRUE(comesToShow("Welcome back"));
    // The address is typed on the sign-in form. Switching to registration splits it: "New" stays
    // in the field and "@two.test" is picked, although it was typed as "Two".
    screen->type("New@Two.test");
    screen->click("Create account");
    EXPECT_EQ(textIn("Email"), "New");
    // The picker is heard as what it picks.
    screen->click(messages::choiceOfSetting(messages::emailDomain(), "@two.test"));
    screen->click("@three.test");

    fill("Password", "long enough");
    fill("Confirm password", "another one");
    screen->press(Qt::Key_Return);
    // Both messages have to show at once: the passwords differ, and required fields are still
    // empty.
    EXPECT_TRUE(screen->shows(messages::passwordsDoNotMatch()) && screen->shows(messages::fieldRequired()));

    screen->click("Send code");
    ASSERT_TRUE(comesToSay("Verification code sent"));
    fill("Email verification code", sandbox::demoEmailCode);
    fill("Confirm password", "long enough");
    // The blanks around the invitation code must not keep the registration from succeeding.
    fill("Invitation code", " FRIEND01 ");
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(comesToShow("Inside"));
    EXPECT_EQ(session().user->email.toLower(), "new@three.test");
}

TEST_F(Gate, RegistrationStartsWithTheFirstAllowedDomainAndCarriesTheWholeAddressAcrossModes) {
    openRegistrationWithTwoDomains();

    fill("Email", "Local");
    screen->click("Back to sign in");
    // Signing in has no domain picker, so "Local" and the picked "@one.test" are joined here and
    // parted again on the way back.
    EXPECT_EQ(textIn("Email"), "Local@one.test");
    screen->click("Create account");
    EXPECT_EQ(textIn("Email"), "Local");

    fill("Password", "long enough");
    fill("Confirm password", "long enough");
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(comesToShow("Inside"));
    EXPECT_EQ(session().user->email.toLower(), "local@one.test");
}

TEST_F(Gate, AWholeAddressTypedForRegistrationPicksItsListedDomainAndIsNeverGivenASecond) {
    openRegistrationWithTwoDomains();
    fill("Password", "long enough");
    fill("Confirm password", "long enough");

    // Off the list it is refused here, and what was typed stays.
    const auto sent = panel.requests.size();
    fill("Email", "Whole@elsewhere.test");
    // Filling this field again puts the focus back into it, so that Return submits the form.
    fill("Confirm password", "long enough");
    screen->press(Qt::Key_Return);
    EXPECT_TRUE(screen->shows(messages::emailRequired()));
    EXPECT_EQ(textIn("Email"), "Whole@elsewhere.test");
    EXPECT_EQ(panel.requests.size(), sent);

    fill("Email", "Whole@Two.test");
    fill("Confirm password", "long enough");
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(comesToShow("Inside"));
    EXPECT_EQ(session().user->email.toLower(), "whole@two.test");
}

TEST_F(Gate, AResetReturnsToSigningInWithTheAddressAndWithoutThePassword) {
    showGate();
    ASSERT_TRUE(comesToShow("Welcome back"));
    screen->click("Forgot password?");
    // No address has been given yet, so this click has to bring the message about the address.
    screen->click("Send code");
    EXPECT_TRUE(screen->shows(messages::emailRequired()));

    fill("Email", sandbox::demoEmail);
    screen->click("Send code");
    ASSERT_TRUE(comesToSay("Verification code sent"));
    fill("Email verification code", sandbox::demoEmailCode);
    fill("New password", "a new password");
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(comesToSay("Password reset successfully"));
    // The new password is read from the panel's own account, so the reset is proved there and not
    // just by the message.
    EXPECT_EQ(panel.demoAccount().password, "a new password");
    EXPECT_EQ(textIn("Email"), sandbox::demoEmail);
    EXPECT_EQ(textIn("Password"), "");
}

} // namespace
} // namespace veltora::test
