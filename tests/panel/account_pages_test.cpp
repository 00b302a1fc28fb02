/*
 * Drives the account pages of the panel through a window, as a user would with mouse and keyboard,
 * against a test panel that keeps an account and records the requests it gets. A test typically
 * arranges the account, shows a page, acts on it by visible names and then compares the screen,
 * the messages told to the user, the requests and the account itself. Stalling a path holds its
 * answers back until the test responds, which makes overlapping requests and closed pages
 * repeatable. Account data has to be arranged before the page reads it, or be followed by a
 * refresh.
 */
#include "base/record_json.h"
#include "l10n/messages.h"
#include "panel/data/panel_providers.h"
#include "panel/traffic/traffic_details_model.h"
#include "state/navigation.h"
#include "state/profiles/profiles.h"
#include "state/settings.h"
#include "support/account/account_test.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>

namespace veltora::test {
namespace {

constexpr const char* replyPath = "/api/v1/user/ticket/reply";
constexpr const char* updatePath = "/api/v1/user/update";

class AccountPages : public AccountTest {
protected:
    // The size matters to the traffic test, where a window narrower by a single pixel changes the
    // layout.
    void showPage(const QString& qml) {
        storeAuthorisation();
        show("Veltora.Panel", qml, {760, 640});
        session();
        screen->settle();
    }

    // Selecting everything first makes the new text replace the old, so a field can be filled
    // again within one test.
    void fill(const QString& field, const QString& text) {
        screen->click(field);
        screen->press(Qt::Key_A, Qt::ControlModifier);
        screen->type(text);
    }

    // At least one request must have gone to the path. A body that is no JSON object becomes an
    // empty one, which then fails the comparison.
    json::object lastBodyTo(const QString& path) {
        return parseJsonObject(panel.requestsTo(path).last().body).value_or(json::object());
    }

    /// Delegates are no children of the list, only its items.
    static int visibleDividers(const QQuickItem* item) {
        // An item inside a hidden parent counts as not visible too, so only dividers that can be
        // seen are added up.
        int count = item->objectName() == "traffic-day-divider" && item->isVisible() ? 1 : 0;
        for (const QQuickItem* child : item->childItems()) {
            count += visibleDividers(child);
        }
        return count;
    }

    bool isChecked(const QString& name) { return screen->get(name).property("value").toBool(); }
};

TEST_F(AccountPages, ATicketFromOpeningToClosingSendsOneReplyHoweverOftenEnterIsPressed) {
    showPage("SupportTicketsPage {}");
    ASSERT_TRUE(comesToShow("Slow in the evening"));
    EXPECT_TRUE(screen->shows("Awaiting reply") || screen->shows("Open"));

    screen->click("Create ticket");
    // The message is sound, so the blank subject is the only reason left for the form to stay open
    // and send nothing.
    fill("Subject", "   ");
    fill("Message", "Oslo drops");
    screen->click("Submit");
    EXPECT_TRUE(screen->shows("Subject"));
    EXPECT_EQ(requestCount("/api/v1/user/ticket/save"), 0);
    fill("Subject", " Oslo ");
    screen->click("High");
    screen->click("Submit");
    ASSERT_TRUE(comesToSay("Ticket created"));
    // The subject is sent without its outer spaces, and "High" becomes level 2.
    EXPECT_EQ(lastBodyTo("/api/v1/user/ticket/save"),
              (json::object{{"subject", "Oslo"}, {"message", "Oslo drops"}, {"level", 2}}));
    ASSERT_TRUE(comesToShow("Oslo"));

    screen->click("Oslo");
    ASSERT_TRUE(comesToShow("Oslo drops"));
    // With its answer held back, the first reply is still under way when the second and third
    // Enter arrive.
    panel.stall(replyPath);
    screen->click(messages::replyToTicket());
    screen->type("Since noon");
    for (int count = 0; count < 3; ++count) {
        screen->press(Qt::Key_Return);
    }
    ASSERT_TRUE(waitUntil([this] { return requestCount(replyPath) > 0; }));
    // Gives a surplus request the time to show up before the count is taken.
    screen->settle();
    EXPECT_EQ(requestCount(replyPath), 1);
    panel.respond(panel.requests.last());
    ASSERT_TRUE(comesToShow("Since noon"));
    EXPECT_EQ(screen->get(messages::replyToTicket()).property("text").toString(), "");
    // Counted again after the answer, in case a key press had been kept back and sent once the
    // first reply was done.
    EXPECT_EQ(requestCount(replyPath), 1);

    screen->click("Close ticket");
    // The comma lets the screen settle before each look and yields the second half as the
    // condition.
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows("Close ticket"); }));
    EXPECT_FALSE(screen->shows(messages::replyToTicket()));
    // Leaves the ticket for the list, where its row has to show the new state.
    screen->press(Qt::Key_Escape);
    EXPECT_TRUE(comesToShow("Closed"));
}

TEST_F(AccountPages, AFailedReplyKeepsItsTextAndAnEmptyListStillOffersANewTicket) {
    panel.demoAccount().tickets.clear();
    showPage("SupportTicketsPage {}");
    ASSERT_TRUE(comesToShow(messages::noTickets()));
    screen->click("Create ticket");
    fill("Subject", "Hello");
    fill("Message", "First");
    screen->click("Submit");
    ASSERT_TRUE(comesToShow("Hello"));

    screen->click("Hello");
    ASSERT_TRUE(comesToShow("First"));
    panel.fail(replyPath, 400, "The ticket is closed");
    screen->click(messages::replyToTicket());
    screen->type("Again");
    screen->press(Qt::Key_Return);
    ASSERT_TRUE(comesToSay("The ticket is closed"));
    // A reply that was refused stays in the field and can be sent again, while one that succeeds
    // empties it.
    EXPECT_EQ(screen->get(messages::replyToTicket()).property("text").toString(), "Again");
    EXPECT_TRUE(screen->get("Submit").isEnabled());
}

TEST_F(AccountPages, AssistiveTechnologyHearsWhoWroteEachMessageNotTheSendersNumber) {
    showPage("SupportTicketsPage {}");
    ASSERT_TRUE(comesToShow("Slow in the evening"));
    screen->click("Slow in the evening");
    ASSERT_TRUE(comesToShow("We added capacity. Better now?"));
    // This switch holds for the whole process, which is why the test turns it off again at its
    // end.
    QAccessible::setActive(true);
    for (const auto& [message, author] : {std::pair{"Tokyo is slow after eight.", messages::ticketFromYou()},
                                          {"We added capacity. Better now?", messages::ticketFromSupport()}}) {
        const QAccessibleInterface* text = QAccessible::queryAccessibleInterface(&screen->get(message));
        // The author is the accessible name of the element around the text, not of the text
        // itself.
        EXPECT_EQ(text->parent()->text(QAccessible::Name), author) << message;
    }
    // The panel's user ids of the two sides.
    EXPECT_FALSE(screen->shows("1") || screen->shows("2")) << screen->visibleNames().join(" | ").toStdString();
    QAccessible::setActive(false);
}

TEST_F(AccountPages, AMessageWrapsOnlyWhereItsBubbleIsFull) {
    // The trailing space has to go, because the message is later looked up by the text it shows.
    const QString longLine = QString("Every node times out. ").repeated(12).trimmed();
    showPage("SupportTicketsPage {}");
    ASSERT_TRUE(comesToShow("Slow in the evening"));
    screen->click("Create ticket");
    fill("Subject", "Timeouts");
    fill("Message", "Hello, the nodes time out.");
    for (const QString& line : {"Second line", "Third"}) {
        // In this field Enter starts a new line, whereas in the reply field below it sends.
        screen->press(Qt::Key_Return);
        screen->type(line);
    }
    screen->click("Submit");
    ASSERT_TRUE(comesToShow("Timeouts"));
    screen->click("Timeouts");
    ASSERT_TRUE(comesToShow("Hello, the nodes time out.\nSecond line\nThird"));
    for (const QString& reply : {QString("Any news?"), QString("Ok"), longLine}) {
        screen->click(messages::replyToTicket());
        screen->type(reply);
        screen->press(Qt::Key_Return);
        // Waiting for each reply to appear keeps the next one from being typed while the last is
        // still being sent.
        ASSERT_TRUE(comesToShow(reply));
    }
    screen->settle();

    const auto lines = [&](const QString& message) { return screen->get(message).property("lineCount").toInt(); };
    // Three lines come from the two typed breaks alone, so no line was wrapped on top of them.
    EXPECT_EQ(lines("Hello, the nodes time out.\nSecond line\nThird"), 3);
    EXPECT_EQ(lines("Any news?"), 1);
    EXPECT_EQ(lines("Ok"), 1);
    EXPECT_GT(lines(longLine), 1);
}

TEST_F(AccountPages, TheTextsOfTheRowsFollowALanguageChosenWhileTheyAreShown) {
    // The rows hold functions and not texts, so that a call made after the change of language
    // gives the new words.
    const struct {
        const char* page;
        QString (*rowText)();
    } pages[] = {{"SupportTicketsPage {}", messages::ticketOpen},
                 {"OrdersPage {}", messages::orderCompleted},
                 {"TrafficDetailsPage {}", messages::trafficMultiplier},
                 {"PlansPage {}", messages::quarterly}};
    for (const auto& [page, rowText] : pages) {
        SCOPED_TRACE(page);
        showPage(page);
        const auto shows = [&] {
            // The names are joined and searched because the words may be only a part of what a row
            // shows.
            return waitUntil([&] { return screen->settle(), screen->visibleNames().join('\n').contains(rowText()); });
        };
        ASSERT_TRUE(shows());
        // Set while the page is already on the screen, so the rows on show have to change their
        // own words.
        const ScopedLocale russian("ru");
        EXPECT_TRUE(shows()) << qPrintable(rowText());
    }
}

TEST_F(AccountPages, APlansPriceIsSetInTheTypefaceOfItsName) {
    showPage("PlansPage {}");
    ASSERT_TRUE(comesToShow("¥9.90"));
    const auto fontOf = [&](const QString& text) { return screen->get(text).property("font").value<QFont>(); };
    // Comparing with the family of the plan's name, not with a fixed one, keeps the test
    // independent of the installed fonts.
    EXPECT_EQ(fontOf("¥9.90").family(), fontOf("Lite").family());
    EXPECT_EQ(fontOf("¥9.90").weight(), QFont::Bold);
}

TEST_F(AccountPages, ChangingThePasswordChecksTheFieldsAndSignsInWithTheNewOne) {
    showPage("AccountSettingsPage {}");
    ASSERT_TRUE(comesToShow("Change password"));
    screen->click("Change password");
    fill("New password", "long enough");
    fill("Confirm new password", "long enough");
    screen->click("Confirm");
    // The current password is still empty here and the new one is long enough, so the message
    // about eight characters is also the answer to an empty field.
    EXPECT_TRUE(screen->shows(messages::passwordAtLeastEight()));
    fill("Current password", sandbox::demoPassword);
    // Differs only in the case of its last letter.
    fill("Confirm new password", "long enougH");
    screen->click("Confirm");
    EXPECT_TRUE(screen->shows(messages::passwordsDoNotMatch()));
    EXPECT_EQ(requestCount("/api/v1/user/changePassword"), 0);

    fill("Confirm new password", "long enough");
    screen->click("Confirm");
    ASSERT_TRUE(comesToSay("Password changed"));
    EXPECT_EQ(panel.demoAccount().password, "long enough");
    // Signing in anew shows that the changed password really opens the account, beyond the message
    // that says so.
    await(account().signOut());
    EXPECT_NO_THROW(await(account().signInAccount(sandbox::demoEmail, "long enough")));
}

TEST_F(AccountPages, QuickSwitchesKeepEachOthersValuesAndASavedChangeSurvivesAFailedRefresh) {
    panel.demoAccount().remindExpire = panel.demoAccount().remindTraffic = false;
    showPage("AccountSettingsPage {}");
    ASSERT_TRUE(comesToShow("Expiration reminder"));
    EXPECT_FALSE(isChecked("Expiration reminder"));

    panel.stall(updatePath);
    screen->click("Expiration reminder");
    screen->click("Traffic reminder");
    // The second waits for the first, and then sends both new values.
    const auto bodyOf = [this](int index) {
        return parseJsonObject(panel.requestsTo(updatePath).at(index).body).value_or(json::object());
    };
    ASSERT_TRUE(waitUntil([this] { return requestCount(updatePath) == 1; }));
    // The traffic switch has been clicked already, yet the request under way carries its old
    // value.
    EXPECT_EQ(bodyOf(0), (json::object{{"remind_expire", true}, {"remind_traffic", false}}));
    panel.respond(panel.requestsTo(updatePath).at(0));
    ASSERT_TRUE(waitUntil([this] { return requestCount(updatePath) == 2; }));
    // A request always carries both values. Had the second been put together at the time of its
    // click, it could have sent the old expiry value and undone the first.
    EXPECT_EQ(bodyOf(1), (json::object{{"remind_expire", true}, {"remind_traffic", true}}));
    panel.respond(panel.requestsTo(updatePath).at(1));
    ASSERT_TRUE(comesToSay("Reminder settings saved"));
    EXPECT_TRUE(panel.demoAccount().remindExpire && panel.demoAccount().remindTraffic);
    EXPECT_TRUE(isChecked("Expiration reminder") && isChecked("Traffic reminder"));

    panel.restore(updatePath);
    // Saving works again, but reading the account afterwards fails.
    panel.fail("/api/v1/user/info", 500, "Info is down");
    screen->click("Traffic reminder");
    // Waiting for the failed refresh first makes sure that the checks below see the state after
    // it.
    ASSERT_TRUE(waitUntil([&] { return user.messages.contains("Info is down"); }));
    EXPECT_TRUE(comesToSay("Reminder settings saved"));
    EXPECT_FALSE(panel.demoAccount().remindTraffic);
    // The switch was on before this click and keeps the saved value although it could not be read
    // back.
    EXPECT_FALSE(isChecked("Traffic reminder"));
}

TEST_F(AccountPages, AFailedSaveLeavesTheSwitchAndAResetAsksFirst) {
    showPage("AccountSettingsPage {}");
    ASSERT_TRUE(comesToShow("Expiration reminder"));
    EXPECT_TRUE(screen->shows("Account created") && screen->shows("Last login"));
    panel.fail(updatePath, 500, "Cannot save");
    screen->click("Expiration reminder");
    ASSERT_TRUE(comesToSay("Cannot save"));
    // Still on, as before the click: the switch shows what is saved and not what was asked for.
    EXPECT_TRUE(isChecked("Expiration reminder"));

    const QString token = panel.demoAccount().subscriptionToken;
    screen->click("Reset subscription URL");
    screen->click("Cancel");
    // Opening the question and cancelling it must not reach the panel.
    EXPECT_EQ(requestCount("/api/v1/user/resetSecurity"), 0);
    screen->click("Reset subscription URL");
    screen->click("Confirm");
    ASSERT_TRUE(comesToSay("Subscription URL reset"));
    EXPECT_NE(panel.demoAccount().subscriptionToken, token);
    // The session has to take up the new address as well, or the program would go on using the one
    // that was just replaced.
    EXPECT_EQ(session().subscription->subscribeUrl, panel.subscriptionUrl());
}

TEST_F(AccountPages, OnlyTheDatesThePanelGivesAreShownAndAnEmptyNewAddressIsAFailure) {
    // Zero stands for a date that was not given, so its row is left out instead of showing a day
    // in 1970.
    panel.demoAccount().createdAt = 0;
    showPage("AccountSettingsPage {}");
    ASSERT_TRUE(comesToShow("Last login"));
    EXPECT_FALSE(screen->shows("Account created"));

    // The status says success, but without an address the reset counts as failed, and the message
    // of success must not appear beside the failure.
    panel.answer("/api/v1/user/resetSecurity", {.body = R"({"status": "success", "data": ""})"});
    screen->click("Reset subscription URL");
    screen->click("Confirm");
    ASSERT_TRUE(comesToSay("Xboard returned an empty subscription URL"));
    EXPECT_FALSE(user.messages.contains("Subscription URL reset"));

    panel.demoAccount().lastLoginAt = 0;
    // The page learns of the changed account only through a refresh.
    await(account().refreshAccountSession());
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows("Last login"); }));
}

TEST_F(AccountPages, InANarrowWindowAtALargeTextSizeTheDatesKeepTheirNamesWholeAndTheWarningIsReadToItsEnd) {
    showCramped("AccountSettingsPage {}", {380, 400});
    // Searches the row level by level for the item that draws the text. The row itself is passed
    // over since it can carry the same text, and having a "truncated" property tells a text item
    // from the others.
    const auto labelOf = [](QQuickItem& row, const QString& text) -> QQuickItem* {
        QList<QQuickItem*> items{&row};
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            if (item != &row && item->property("text") == text && item->property("truncated").isValid()) {
                return item;
            }
            items.append(item->childItems());
        }
        return nullptr;
    };
    for (const QString& name : {messages::accountCreated(), messages::lastLogin()}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(comesToShow(name));
        const QQuickItem* label = labelOf(screen->get(name), name);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->property("truncated"), false);
        const QFontMetricsF metrics(label->property("font").value<QFont>());
        for (const QString& word : name.split(' ')) {
            // A label that wraps is not truncated even if a word is broken in the middle, so each
            // word has to fit the width by itself.
            EXPECT_LE(metrics.horizontalAdvance(word), label->width()) << qPrintable(word);
        }
    }
    const QQuickItem* warning =
        labelOf(screen->get(messages::resetSubscriptionUrl()), messages::resetSubscriptionDescription());
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->property("truncated"), false);
}

TEST_F(AccountPages, SwitchesFlippedBeforeThePageClosedAreAllSavedAndTold) {
    panel.demoAccount().remindExpire = panel.demoAccount().remindTraffic = false;
    showPage("AccountSettingsPage {}");
    ASSERT_TRUE(comesToShow("Expiration reminder"));
    panel.stall(updatePath);
    screen->click("Expiration reminder");
    screen->click("Traffic reminder");
    ASSERT_TRUE(waitUntil([this] { return requestCount(updatePath) == 1; }));
    // The page goes away while the first request is unanswered and the second has not been sent,
    // so whatever finishes the saving cannot belong to the page.
    screen.reset();
    window.reset();
    panel.respond(panel.requestsTo(updatePath).at(0));
    ASSERT_TRUE(waitUntil([this] { return requestCount(updatePath) == 2; }));
    panel.respond(panel.requestsTo(updatePath).at(1));
    // With no screen left to look at, the collected messages are the place to check.
    EXPECT_TRUE(waitUntil([&] { return user.messages.contains("Reminder settings saved"); }));
    EXPECT_TRUE(panel.demoAccount().remindExpire && panel.demoAccount().remindTraffic);
}

TEST_F(AccountPages, APasswordChangeAskedForBeforeThePageClosedIsStillTold) {
    constexpr const char* changePath = "/api/v1/user/changePassword";
    showPage("AccountSettingsPage {}");
    ASSERT_TRUE(comesToShow("Change password"));
    screen->click("Change password");
    fill("Current password", sandbox::demoPassword);
    fill("New password", "long enough");
    fill("Confirm new password", "long enough");
    panel.stall(changePath);
    screen->click("Confirm");
    // The request must have arrived before the page closes; otherwise the test would not show that
    // a change under way survives.
    ASSERT_TRUE(waitUntil([this] { return requestCount(changePath) == 1; }));
    screen.reset();
    window.reset();
    panel.respond(panel.requestsTo(changePath).last());
    EXPECT_TRUE(waitUntil([&] { return user.messages.contains("Password changed"); }));
    EXPECT_EQ(panel.demoAccount().password, "long enough");
}

TEST_F(AccountPages, TrafficDetailsScrollByKeyboardToTheirLastRecord) {
    const qint64 now = clock.now().toSecsSinceEpoch();
    json::array log;
    for (int record = 1; record <= 40; ++record) {
        // The rate is the number of the record, which gives each row a text of its own. The
        // records lie a minute apart with the newest first, so ×40.00 is the last.
        log.push_back(json::object{{"u", 1000}, {"d", 0}, {"server_rate", record}, {"record_at", now - 60 * record}});
    }
    panel.demoAccount().trafficLog = log;
    showPage("TrafficDetailsPage {}");
    ASSERT_TRUE(comesToShow("Rate ×1.00"));
    QStringList walked;
    // The limit turns a list that Tab cannot reach into a failure instead of an endless loop, and
    // the stops passed on the way are printed with it.
    for (int stop = 0; stop < 6 && screen->focusedName() != "Scrollable content"; ++stop) {
        screen->press(Qt::Key_Tab);
        walked << screen->focusedName();
    }
    ASSERT_EQ(screen->focusedName(), "Scrollable content") << walked.join(" > ").toStdString();
    // A row may exist outside the visible part, so its centre has to lie within the window as
    // well.
    const auto lastIsInView = [&] {
        return screen->shows("Rate ×40.00") &&
               QRect({}, window->size()).contains(TestWindow::centreOf(screen->get("Rate ×40.00")));
    };
    // Stops as soon as the row is in view, or after twenty pages if it never comes.
    for (int page = 0; page < 20 && !lastIsInView(); ++page) {
        screen->press(Qt::Key_PageDown);
    }
    EXPECT_TRUE(lastIsInView());
}

TEST_F(AccountPages, TrafficDetailsTotalTheLogAndMarkEachNewDay) {
    const qint64 day = 86'400;
    const qint64 now = clock.now().toSecsSinceEpoch();
    // The rate may come as text or as a number, and counts as 1 when it is missing. The last
    // record has nothing at all and shows an unknown time.
    panel.demoAccount().trafficLog = json::array{
        json::object{{"u", 1000}, {"d", 500}, {"server_rate", "1.5"}, {"record_at", now}},
        json::object{{"u", 512}, {"d", 512}, {"record_at", now}},
        json::object{{"u", 7}, {"d", 0}, {"server_rate", 1.5}, {"record_at", now - day}},
        json::object{},
    };
    showPage("TrafficDetailsPage {}");
    ASSERT_TRUE(comesToShow("Rate ×1.50"));
    // The billed 2250 bytes divided by 1024 are 2.197, shown as 2.2.
    EXPECT_TRUE(screen->shows("2.2 KB")); // 1000 + 500 at 1.5
    EXPECT_TRUE(screen->shows("Unknown"));
    EXPECT_TRUE(screen->shows("Rate ×1.00"));
    // The records fall into three groups, today, a day earlier and undated, with two borders
    // between them. The first group has no divider above it.
    EXPECT_EQ(visibleDividers(window->contentItem()), 2);

    // The totals stand side by side from a list 720 wide, as this window gives it.
    const auto sideBySide = [&] {
        screen->settle();
        return screen->get(messages::upload()).mapToScene({}).y() ==
               screen->get(messages::download()).mapToScene({}).y();
    };
    EXPECT_TRUE(sideBySide());
    // One pixel less leaves the list 719 wide, just under the limit.
    screen->resize({759, 640});
    EXPECT_FALSE(sideBySide());
    screen->resize({760, 640});

    // 7 at a rate of 1.5 is 10.5, which is rounded up to 11.
    EXPECT_EQ(billedTraffic({.upload = 7, .download = 0, .rate = 1.5}), 11);
    EXPECT_EQ(billedTraffic({.upload = 1000, .download = 500, .rate = 1.5}), 2250);
    // Two unknown days count as the same, and an unknown one differs from any known day, which
    // puts the undated record under a divider of its own.
    EXPECT_TRUE(isSameDay(std::nullopt, std::nullopt));
    EXPECT_FALSE(isSameDay(std::nullopt, QDateTime::currentDateTime()));

    // The page only reads, and a pull is the way to read again.
    EXPECT_FALSE(screen->shows(messages::refresh()));
    // The log is emptied behind the page's back, so only a new read can bring up the words for an
    // empty list.
    panel.demoAccount().trafficLog = json::array{};
    const QPoint top = TestWindow::centreOf(screen->get(messages::upload()));
    screen->drag(top, top + QPoint(0, 300));
    EXPECT_TRUE(comesToShow(messages::noTrafficRecords()));
    EXPECT_TRUE(screen->shows("0 B"));
}

TEST_F(AccountPages, APanelImportActivatesAndOpensTheProfilesOnlyWhenAsked) {
    storeAuthorisation();
    startProgram();
    session();
    // An address of spaces alone adds no profile and leaves the page as it is.
    await(importPanelSubscription(&container(), "   "));
    EXPECT_TRUE(read(profilesProvider).isEmpty());
    EXPECT_EQ(read(currentPageLabelProvider), PageLabel::dashboard);

    const Profile own = addProfile("proxies: []\nproxy-groups: []\nrules: ['MATCH,DIRECT']\n");
    // Puts the page back to a known start, so that the check after the import tells whether the
    // import moved it.
    container().set(currentPageLabelProvider, PageLabel::dashboard);
    // With both options off the profile is still added, but the user's own stays current and the
    // page does not change.
    await(importPanelSubscription(&container(), panel.subscriptionUrl(), {.activate = false, .openProfiles = false}));
    EXPECT_EQ(read(profilesProvider).size(), 2);
    EXPECT_EQ(read(currentProfileProvider)->id, own.id);
    EXPECT_EQ(read(currentPageLabelProvider), PageLabel::dashboard);

    await(importPanelSubscription(&container(), panel.subscriptionUrl()));
    // Importing the same address again uses the profile that is already there, so the count stays
    // at two; by default that profile becomes current and the profiles page opens.
    EXPECT_EQ(read(profilesProvider).size(), 2);
    EXPECT_EQ(read(currentProfileProvider)->url, panel.subscriptionUrl());
    EXPECT_EQ(read(currentPageLabelProvider), PageLabel::profiles);
}

} // namespace
} // namespace veltora::test
