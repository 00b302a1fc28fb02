/*
 * Drives page, sheet and dialog navigation in a test window with simulated clicks and keys, then
 * checks what is visible, which control has the focus and what closed routes returned. Most tests
 * start from showTabs(), whose detail component can open itself again as a page or over itself and
 * close with a value, so a few button names reach many nestings. Closed routes report to a list on
 * the QML root item, which results() reads back. The steps within a test depend on each other,
 * since each starts from the screen and focus the one before it left.
 */
#include "base/async.h"
#include "l10n/messages.h"
#include "support/kit/kit_test.h"
#include "ui_kit/navigation/guarded_pop_scope.h"
#include "ui_kit/navigation/navigation.h"
#include "ui_kit/navigation/navigator.h"

namespace veltora::test {
namespace {

// The default tells the window's own scope from a sheet that overrides the value: a read of
// "window" means that no override applied.
const State<QString> scopedText{"scopedText", QString("window")};

class NavigationTest : public KitTest {
protected:
    // Builds the shared scene. A route that closes without a value is recorded as "nothing", so
    // going back still leaves an entry to count. The detail page's title shows where it was
    // opened: "Detail" where there is a page to go back to, otherwise "Sheet " with the sheet's
    // type, which is 2 in the wide layout and 1 in the narrow one.
    void showTabs(QSize size = wide) {
        show(R"(Item {
            id: root
            property var results: []
            property bool isGuarded: false
            property int leaveRequests: 0
            function note(route) { route.closed.connect(result => results.push(result ?? "nothing")) }

            Component {
                id: detail
                CommonPage {
                    title: Navigation.canGoBack ? "Detail" : "Sheet " + SheetScope.type
                    ScrollColumn {
                        Button { text: "Deeper"; onClicked: root.note(Navigation.pushPage(detail)) }
                        Button { text: "Done"; onClicked: Navigation.close("done") }
                        Button { text: "Close all"; onClicked: SheetScope.close("all") }
                        Button { text: "Over"; onClicked: Navigation.showExtend(detail) }
                        GuardedPopScope { enabled: root.isGuarded; onLeaveRequested: root.leaveRequests++ }
                    }
                }
            }
            Button { text: "Rail"; width: 80 }
            Navigator {
                anchors { fill: parent; leftMargin: 80 }
                focus: true
                initialPage: CommonPage {
                    title: "Tab"
                    ScrollColumn {
                        OpenListItem { title: "Open"; page: detail; onReturned: result => root.results.push(result ?? "nothing") }
                        Button { text: "Sheet"; onClicked: root.note(Navigation.showSheet(detail)) }
                        Button { text: "Extend"; onClicked: root.note(Navigation.showExtend(detail)) }
                    }
                }
            }
        })",
             size);
    }

    // Entries stand in the order in which the routes closed, not the order in which they were
    // opened.
    QStringList results() { return evaluate("results").toStringList(); }
};

TEST_F(NavigationTest, APageOpensInItsTabAndGivesTheFocusBackWithItsResult) {
    showTabs();
    user->click("Open");
    // The page covers the Navigator alone, which begins 80 pixels from the left, so the rail
    // button beside it stays visible.
    EXPECT_TRUE(user->shows("Rail"));
    EXPECT_FALSE(user->shows("Open"));

    user->click("Done");
    EXPECT_EQ(user->focusedName(), "Open");
    // Return reaches "Open" just because closing the page gave the focus back to it; this second
    // visit depends on the check above.
    user->press(Qt::Key_Return);
    user->press(Qt::Key_Escape);
    user->click("Open");
    user->click("Back");
    // This Escape comes when the tab's first page is showing. It must neither close that page nor
    // add a fourth result.
    user->press(Qt::Key_Escape);

    // "Done" passes a value, while Escape and the Back button close without one.
    EXPECT_EQ(results(), (QStringList{"done", "nothing", "nothing"}));
    EXPECT_TRUE(user->shows("Tab"));
    EXPECT_FALSE(user->shows("Detail"));
}

TEST_F(NavigationTest, WhatTheKeyboardOpenedGivesTheFocusBackWithItsRingAndWhatThePointerOpenedWithout) {
    showTabs();
    const auto showsRing = [&] { return user->window().activeFocusItem()->property("visualFocus").toBool(); };
    for (const QString opener : {"Open", "Sheet", "Extend"}) {
        // The bound on the Tab presses makes an unreachable opener fail at the assertion below
        // instead of looping forever.
        for (int stop = 0; stop < 6 && user->focusedName() != opener; ++stop) {
            user->press(Qt::Key_Tab);
        }
        ASSERT_EQ(user->focusedName(), opener);
        user->press(Qt::Key_Return);
        // Without this check an opener that did nothing would pass, because the focus would simply
        // have stayed where it was.
        ASSERT_NE(user->focusedName(), opener);
        user->press(Qt::Key_Escape);
        EXPECT_EQ(user->focusedName(), opener);
        EXPECT_TRUE(showsRing()) << opener.toStdString();
    }
    // No control opens this dialog, so the focus has to return to where the loop left it, on
    // "Extend". Escape answers with no value, unlike the cancel button, which answers false.
    auto dialog = userInterface.showConfirmDialog({.text = "Sure?"});
    user->settle();
    user->press(Qt::Key_Escape);
    EXPECT_EQ(await(std::move(dialog)), std::nullopt);
    EXPECT_EQ(user->focusedName(), "Extend");
    EXPECT_TRUE(showsRing());

    // Same page as in the loop, now opened and left by pointer: the focus still returns to the
    // opener, but without the ring.
    user->click("Open");
    user->click("Back");
    EXPECT_EQ(user->focusedName(), "Open");
    EXPECT_FALSE(showsRing());
}

TEST_F(NavigationTest, AClickWhileAPopupIsOpenCountsAsThePointersAfterTheKeyboard) {
    showTabs();
    const auto showsRing = [&] { return user->window().activeFocusItem()->property("visualFocus").toBool(); };
    ASSERT_TRUE(user->tabTo("Extend"));
    // A popup's overlay takes the window's presses first, as it does under every tooltip.
    auto dialog = userInterface.showConfirmDialog({.text = "Sure?"});
    user->settle();
    // The click lands inside the dialog, yet it must count as the latest input. The ring that
    // "Extend" had from the Tab walk is therefore gone when the focus comes back.
    user->click(messages::cancel());
    EXPECT_EQ(await(std::move(dialog)), false);
    EXPECT_EQ(user->focusedName(), "Extend");
    EXPECT_FALSE(showsRing());
}

TEST_F(NavigationTest, WhatTheKeyboardOpensOrLeavesBehindGivesTheFocusToItsFirstControl) {
    showTabs();
    const auto showsRing = [&] { return user->window().activeFocusItem()->property("visualFocus").toBool(); };
    // A page, a sheet's page and an extended page: the walk starts inside, at the first control, with its ring.
    for (const auto& [opener, first] : {std::pair{"Open", "Back"}, {"Sheet", "Close"}, {"Extend", "Close"}}) {
        ASSERT_TRUE(user->tabTo(opener));
        user->press(Qt::Key_Return);
        EXPECT_EQ(user->focusedName(), first) << opener;
        EXPECT_TRUE(showsRing()) << opener;
        user->press(Qt::Key_Tab);
        // One Tab leads from the bar's button to the first control of the content, which shows
        // that the walk goes on inside the new page and not behind it.
        EXPECT_EQ(user->focusedName(), "Deeper") << opener;
        user->press(Qt::Key_Escape);
        EXPECT_EQ(user->focusedName(), opener);
    }

    // A dialog that came up while no control had the focus, as at start-up, leaves it on the first control shown.
    showTabs();
    auto dialog = userInterface.showConfirmDialog({.text = "Sure?"});
    user->settle();
    user->press(Qt::Key_Tab);
    user->press(Qt::Key_Escape);
    await(std::move(dialog));
    EXPECT_EQ(user->focusedName(), "Open");
    EXPECT_TRUE(showsRing());

    // Nor does the pointer's page take the focus from where the pointer left it.
    user->click("Open");
    // Opened by keyboard, the same page puts the focus on "Back", as the loop above expects.
    EXPECT_NE(user->focusedName(), "Back");
}

// Two buttons become disabled while focused. "Mark all" disables itself for good, so the focus
// moves to the next control; "Save" is disabled just while it is busy and has to keep its place.
TEST_F(NavigationTest, AControlThatDisablesItselfUnderTheFocusHandsItOnUnlessItIsBusy) {
    show(R"(Item {
        id: root
        property bool isBusy: false
        CommonListView {
            width: 300; height: 400
            scrollsByKeys: true
            model: 1
            header: Column {
                width: 300
                Button { id: done; text: "Mark all"; onClicked: enabled = false }
                Button { text: "Save"; busy: root.isBusy; enabled: !busy; onClicked: root.isBusy = true }
                Button { text: "Next" }
            }
            delegate: Button { text: "Row " + index }
        }
    })");
    const auto showsRing = [&] { return user->window().activeFocusItem()->property("visualFocus").toBool(); };
    ASSERT_TRUE(user->tabTo("Mark all"));
    user->press(Qt::Key_Space);
    EXPECT_EQ(user->focusedName(), "Save");
    EXPECT_TRUE(showsRing());
    // Return sets isBusy, and the binding on enabled then disables "Save" under the focus.
    user->press(Qt::Key_Return);
    evaluate("isBusy = false");
    user->settle();
    EXPECT_EQ(user->focusedName(), "Save");
    // Tab goes on from "Save" to its neighbour, so the place in the walk has survived the busy
    // time as well.
    user->press(Qt::Key_Tab);
    EXPECT_EQ(user->focusedName(), "Next");
}

TEST_F(NavigationTest, ARowThatIsGoneWhenItsPageClosesIsNotTold) {
    // As when a list is laid out anew for another width while a row's page is open.
    show(R"(Item {
        id: root
        property bool hasRow: true
        property int returns: 0
        Component { id: detail; CommonPage { title: "Detail" } }
        Repeater {
            model: root.hasRow ? 1 : 0
            OpenListItem { width: 300; title: "Open"; page: detail; onReturned: root.returns++ }
        }
    })");
    user->click("Open");
    // Emptying the model removes the row that opened the page and would have received its result.
    // Escape must still close the page, and the row's handler must not run, so returns stays 0.
    evaluate("hasRow = false");
    user->press(Qt::Key_Escape);
    EXPECT_FALSE(user->shows("Detail"));
    EXPECT_EQ(evaluate("returns"), 0);
}

TEST_F(NavigationTest, ASheetHasItsOwnPagesAndSuitsTheLayout) {
    showTabs();
    user->click("Extend");
    // In the wide layout the sheet stands at the right edge: its title is centred within the last
    // 360 pixels.
    EXPECT_GT(TestWindow::centreOf(user->get("Sheet 2")).x(), wide.width() - 360);
    user->click("Deeper");
    // Escape goes back one page inside the sheet; the sheet itself stays open on its first page.
    user->press(Qt::Key_Escape);
    EXPECT_TRUE(user->shows("Sheet 2"));
    user->click("Deeper");
    user->click("Close all");
    // Two entries for three routes: the first deeper page went back without a value and the sheet
    // returned "all". The second deeper page, still open when the sheet closed, adds none.
    EXPECT_EQ(results(), (QStringList{"nothing", "all"}));

    user->resize(narrow);
    user->click("Sheet");
    EXPECT_GT(TestWindow::centreOf(user->get("Sheet 1")).y(), narrow.height() / 2);
    // This point is near the top of the window, above a sheet that rises from the bottom in the
    // narrow layout, so the tap dismisses it.
    user->clickAt({200, 20});
    EXPECT_FALSE(user->shows("Sheet 1"));
    user->click("Extend");
    // The title "Detail" instead of "Sheet 2" shows that the narrow layout opens an extended view
    // as an ordinary page.
    EXPECT_TRUE(user->shows("Detail"));
}

TEST_F(NavigationTest, AButtonThatASecondSheetCoversLetsGoOfTheHoverUntilThePointerComesBack) {
    showTabs();
    user->click("Sheet");
    // Taken before the second sheet opens, because that sheet has an "Over" button of its own and
    // a later lookup by name would be ambiguous.
    QQuickItem& opener = user->get("Over");
    user->hover("Over");
    ASSERT_TRUE(opener.property("hovered").toBool());
    user->click("Over");
    // The pointer has not moved since the click; being covered must be enough to end the hover.
    EXPECT_FALSE(opener.property("hovered").toBool());
    user->press(Qt::Key_Escape);
    // Uncovering the button is not enough to restore its hover. The pointer first goes to another
    // control, then really returns.
    user->hover("Done");
    EXPECT_FALSE(opener.property("hovered").toBool());
    user->hover("Over");
    EXPECT_TRUE(opener.property("hovered").toBool());
}

TEST_F(NavigationTest, AGuardTakesEveryWayOfGoingBack) {
    showTabs();
    evaluate("isGuarded = true");
    user->click("Sheet");
    user->press(Qt::Key_Escape);
    user->click("Close");
    // The third way out is a tap beside the sheet. Escape, "Close" and this tap each raise one
    // request, hence the count of 3, and none of them closes anything.
    user->clickAt({100, 300});

    EXPECT_EQ(evaluate("leaveRequests"), 3);
    EXPECT_TRUE(results().isEmpty());
    // popToRoot() does not ask the guard: the sheet closes with no value although isGuarded is
    // still true.
    userInterface.popToRoot();
    EXPECT_EQ(results(), QStringList{"nothing"});
}

TEST_F(NavigationTest, ATapBesideASheetWithAPickerOpenAsksAndThenLeavesThroughTheGuards) {
    showTabs();
    user->click("Sheet");
    // Each time the guard is asked it adds one completer, so the size counts the questions and the
    // test decides when, and how, each is answered.
    std::vector<Completer<bool>> questions;
    new GuardedPopScope(&user->get("Done"), [&] { return questions.emplace_back().task(); });
    const QPoint beside{100, 300};
    user->click("Deeper");
    user->press(Qt::Key_Escape);
    EXPECT_FALSE(user->shows(messages::confirmExitWindow())) << "Back only closes the picker";
    EXPECT_TRUE(questions.empty());

    user->click("Deeper");
    user->clickAt(beside);
    ASSERT_TRUE(user->shows(messages::confirmExitWindow()));
    user->click(messages::cancel());
    EXPECT_TRUE(user->shows("Detail"));
    // The first tap brings the question up again and the second falls beside the question itself,
    // which dismisses it and leaves the page open.
    user->clickAt(beside);
    user->clickAt(beside);
    EXPECT_FALSE(user->shows(messages::confirmExitWindow())) << "A tap beside the question dismisses it";
    EXPECT_TRUE(user->shows("Detail"));
    user->clickAt(beside);
    user->click(messages::confirm());
    // Confirming runs in stages: the deeper page leaves first, then the first page's guard is
    // asked. The waits settle the window on each try until a stage is reached.
    EXPECT_TRUE(waitUntil([&] { return user->settle(), !user->shows("Detail"); }));
    ASSERT_TRUE(waitUntil([&] { return user->settle(), !questions.empty(); })) << "The first page's guard is asked";
    // One "nothing" is from the Escape near the start, the other from the deeper page that the
    // confirmation closed. The sheet has not reported yet, since its guard is still waiting.
    EXPECT_EQ(results(), (QStringList{"nothing", "nothing"}));
    questions[0].complete(false);
    user->settle();
    EXPECT_TRUE(user->shows("Sheet 2"));

    // With the first page alone, a tap goes to its guard without a question.
    user->clickAt(beside);
    ASSERT_EQ(questions.size(), 2);
    EXPECT_FALSE(user->shows(messages::confirmExitWindow()));
    questions[1].complete(true);
    user->settle();
    EXPECT_EQ(results(), (QStringList{"nothing", "nothing", "nothing"}));
    EXPECT_FALSE(user->shows("Sheet 2"));
}

TEST_F(NavigationTest, AModelsGuardAsksOnceAndLeavesOnlyOnYes) {
    showTabs();
    user->click("Open");
    std::vector<Completer<bool>> questions;
    new GuardedPopScope(&user->get("Done"), [&] { return questions.emplace_back().task(); });

    user->press(Qt::Key_Escape);
    // A second Escape while the question is unanswered must not ask again.
    user->press(Qt::Key_Escape);
    ASSERT_EQ(questions.size(), 1);
    questions[0].complete(false);
    user->settle();
    user->press(Qt::Key_Escape);
    EXPECT_TRUE(results().isEmpty());
    // The Escape after the "no" has to ask anew; at() throws if that second question is absent.
    questions.at(1).complete(true);
    user->settle();
    EXPECT_EQ(results(), QStringList{"nothing"});
}

TEST_F(NavigationTest, AScopeReachesAllThatItsViewOpensAndOutlivesIt) {
    showTabs();
    // Fetches the QML component so that the C++ functions can open it, here with an override for
    // the sheet's scope.
    auto* detail = qobject_cast<QQmlComponent*>(evaluate("detail").value<QObject*>());
    ASSERT_NE(detail, nullptr);
    auto sheet = showSheet(&user->get("Sheet"), {.source = detail, .overrides = {scopedText.overrideWith("edited")}});
    user->settle();
    EXPECT_EQ(containerOf(&user->get("Deeper")).read(scopedText), "edited");
    // The write lands in the sheet's scope. Views opened from inside it read the new value, while
    // the window's container keeps "window".
    containerOf(&user->get("Deeper")).set(scopedText, "changed in the sheet");

    user->click("Deeper");
    QQuickItem* inner = &user->get("Detail");
    EXPECT_EQ(containerOf(inner).read(scopedText), "changed in the sheet");
    auto dialog = showAppDialog(inner, {.source = detail});
    user->settle();
    // A guarded pointer turns null if the page is destroyed, which lets the assertion after the
    // sheet has closed tell a living page from a dangling address.
    const QPointer<QQuickItem> dialogPage = userInterface.rootNavigator()->currentItem();
    EXPECT_EQ(containerOf(dialogPage).read(scopedText), "changed in the sheet");
    EXPECT_EQ(container.read(scopedText), "window");

    // The dialog keeps the sheet's providers when the sheet goes first.
    closeSheetWithResult(inner, "gone");
    EXPECT_EQ(await(std::move(sheet)), "gone");
    user->settle();
    ASSERT_TRUE(dialogPage);
    EXPECT_EQ(containerOf(dialogPage).read(scopedText), "changed in the sheet");
    closeRoute(dialogPage, "done");
    EXPECT_EQ(await(std::move(dialog)), "done");
    EXPECT_EQ(containerOf(&user->get("Open")).read(scopedText), "window");
}

TEST_F(NavigationTest, AnInlineViewClosesWithTheScreenThatDeclaredIt) {
    show(R"(Loader {
        sourceComponent: OptionsListItem { title: "Mode"; options: ["Rule", "Global"]; dialogTitle: "Pick" }
    })");
    user->click("Mode");
    ASSERT_TRUE(user->shows("Pick"));

    // Deactivating the Loader destroys the list item that declared the options view, and the view
    // must go with it.
    evaluate("active = false");
    EXPECT_FALSE(user->shows("Pick"));
    // Checks that the route has left the navigator too, and is not merely invisible.
    EXPECT_FALSE(userInterface.rootNavigator()->canPop());
}

TEST_F(NavigationTest, ClosingTheWindowAnswersWhatIsStillOpen) {
    showTabs();
    user->click("Sheet");
    user->click("Deeper");
    auto answer = userInterface.showConfirmDialog({.text = "Sure?"});

    // Destroys the window with a sheet, a deeper page and a dialog still open. The waiting answer
    // must end, here by throwing TaskCancelled, or its awaiter would hang.
    window.reset();
    EXPECT_THROW(await(std::move(answer)), TaskCancelled);
    // A question asked when there is no window left is answered with no value, not with an
    // exception.
    EXPECT_EQ(await(userInterface.showConfirmDialog({.text = "Anybody?"})), std::nullopt);
}

} // namespace
} // namespace veltora::test
