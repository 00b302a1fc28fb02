/*
 * Drives the app's dialogs, sheets, menus and messages through a simulated user, and checks both
 * what they answer and what assistive technology is told. Opening a dialog yields a Task, and the
 * tests act on the window while it is pending and await it only after the step that should close
 * it. Questions answer with an optional value, where an empty one means the dialog was dismissed
 * rather than declined. The fixture's plain scene serves most tests, and those that need sheets,
 * menus or special content replace it with their own.
 */
#include "l10n/messages.h"
#include "support/kit/assistive_technology.h"
#include "support/kit/kit_test.h"
#include "support/link_recorder.h"
#include "ui_kit/dialogs/dialogs.h"

#include <QAccessible>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTest>

namespace veltora::test {
namespace {

// The button behind the dialogs renames itself to "Hit" when clicked, so a test can tell from its
// name whether a click got through to it.
class DialogsTest : public KitTest {
protected:
    void SetUp() override { show(R"(Item { Button { text: "Behind"; focus: true; onClicked: text = "Hit" } })"); }

    // The caller's argument has already started the dialog when this runs. Settling first lets it
    // finish opening, so the steps meet it in place, and awaiting comes last because the steps are
    // what complete the task. Steps that leave the dialog open would leave the await without an
    // answer.
    template <class T>
    T answerAfter(Task<T> dialog, const std::function<void()>& steps) {
        user->settle();
        steps();
        return await(std::move(dialog));
    }
};

TEST_F(DialogsTest, AConfirmationTellsYesFromNoFromDismissed) {
    // Each call opens a fresh dialog, since a task can be awaited for one answer only.
    const auto ask = [&] { return userInterface.showConfirmDialog({.text = "Sure?", .confirmText = "Go"}); };
    EXPECT_EQ(answerAfter(ask(), [&] { user->click("Go"); }), true);
    EXPECT_EQ(answerAfter(ask(), [&] { user->click("Cancel"); }), false);
    EXPECT_EQ(answerAfter(ask(), [&] { user->press(Qt::Key_Escape); }), std::nullopt);
    // A click outside the dialog dismisses it and goes no further: had the button received it, the
    // focused name checked next would be "Hit". The same check shows that focus returns to where
    // it was before the dialogs.
    EXPECT_EQ(answerAfter(ask(), [&] { user->click("Behind"); }), std::nullopt);
    EXPECT_EQ(user->focusedName(), "Behind");
}

TEST_F(DialogsTest, AnOutsideLinkIsAskedAboutWithALongAddressElidedAndOpensWhole) {
    LinkRecorder desktop;
    // The handler is registered for the whole process and points at a local object, so it has to
    // be unset before the recorder goes out of scope.
    QDesktopServices::setUrlHandler("https", &desktop, "open");
    // The address is 20 + 5000 + 4 = 5024 characters long. Its distinct ending lets the last check
    // notice a link that was opened in its shortened form.
    const QString address = "https://example.com/" + QString(5000, 'a') + "/end";
    answerAfter(openExternalLinkConfirmed(&page(), address), [&] {
        EXPECT_TRUE(user->shows(messages::externalLink()));
        EXPECT_FALSE(user->shows(address));
        user->click(messages::go());
    });
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(desktop.links, QList{QUrl(address)});
}

/// The dialogs, menus, tab lists and scroll bars that assistive technology finds in the window, with their names.
QStringList namesOfWholes(QQuickWindow& window) {
    QStringList found;
    // A lambda can't name itself, so it is handed itself as the first argument to recurse.
    const auto walk = [&](const auto& self, QAccessibleInterface* node) -> void {
        // An invisible node ends the walk of its whole branch, so what an open dialog hides is
        // left out of the result along with its children.
        if (node == nullptr || node->state().invisible) {
            return;
        }
        static const std::map<QAccessible::Role, QString> wholes{{QAccessible::Dialog, "dialog"},
                                                                 {QAccessible::PopupMenu, "menu"},
                                                                 {QAccessible::PageTabList, "tab list"},
                                                                 {QAccessible::ScrollBar, "scroll bar"}};
        // A node without a name still adds its kind followed by a space, such as "dialog ", so a
        // missing name fails the comparison instead of going unnoticed. The walk goes on into the
        // children of a match, which is how a menu inside a dialog gives two entries, the outer
        // one first.
        if (const auto whole = wholes.find(node->role()); whole != wholes.end()) {
            found << whole->second + " " + node->text(QAccessible::Name);
        }
        for (int index = 0; index < node->childCount(); ++index) {
            self(self, node->child(index));
        }
    };
    walk(walk, QAccessible::queryAccessibleInterface(&window));
    return found;
}

TEST_F(DialogsTest, EveryDialogMenuAndScrollBarHasAName) {
    show(R"(Item {
        IconButton {
            x: 400; text: "More"; iconName: "more_vert"
            onClicked: menu.open()
            CommonPopupMenu { id: menu; ActionItem { text: "Export"; ActionItem { text: "File" } } }
        }
        Component {
            id: page
            CommonPage {
                title: "Long"
                ScrollColumn { Repeater { model: 40; Button { text: "Row " + index } } }
            }
        }
        Button { y: 100; text: "Sheet"; onClicked: Navigation.showSheet(page) }
    })");
    const AssistiveTechnology technology;
    auto question = userInterface.showConfirmDialog({.text = "Sure?"});
    user->settle();
    // One open question is met as two nested or neighbouring nodes of the dialog role, and both
    // must carry the name. No title was given, so the name is the default one.
    EXPECT_EQ(namesOfWholes(*window), QStringList({"dialog tip", "dialog tip"}));
    user->press(Qt::Key_Escape);
    await(std::move(question));

    user->click("Sheet");
    user->settle();
    // The sheet takes its name from the title of its page. Forty rows are more than fit, which is
    // what brings up the scroll bar.
    EXPECT_EQ(namesOfWholes(*window), QStringList({"dialog Long", "scroll bar Vertical scroll bar"}));
    const QStringList actions =
        QAccessible::queryAccessibleInterface(&user->get("Vertical scroll bar"))->actionInterface()->actionNames();
    // The comparison is exact, so an action that is added, lost or put in another order fails
    // here.
    EXPECT_EQ(actions, QStringList({"Increase", "Decrease", "SetFocus"}));
    user->press(Qt::Key_Escape);
    user->settle();

    user->click("More");
    EXPECT_EQ(namesOfWholes(*window), QStringList({"dialog More", "menu More"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&user->get("Export"))->role(), QAccessible::MenuItem);
    user->click("Export");
    // Export has an entry of its own, so clicking it opens a further menu named after it. The menu
    // named More is no longer found by then.
    EXPECT_EQ(namesOfWholes(*window), QStringList({"dialog Export", "menu Export"}));
}

TEST_F(DialogsTest, TheFocusRingOfTheFirstAndLastRowOfADialogIsWhole) {
    show(R"(Item {
        Component {
            id: rule
            CommonDialog {
                title: "Add rule"
                CommonChip { text: "First" }
                Flow {
                    width: parent.width
                    spacing: 8
                    CommonChip { text: "DIRECT" }
                    CommonChip { text: "REJECT" }
                }
            }
        }
        Button { text: "Open"; onClicked: Navigation.showAppDialog(rule) }
    })");
    user->click("Open");
    // The first chip stands at the top of the dialog's content and the other two in its last row,
    // the places where a clipping ancestor would cut a ring drawn outside its chip.
    for (const QString name : {"First", "DIRECT", "REJECT"}) {
        ASSERT_TRUE(user->tabTo(name));
        const QQuickItem& chip = user->get(name);
        QRectF ring;
        for (const QQuickItem* child : chip.findChildren<QQuickItem*>()) {
            // The class name of a type written in QML carries a generated suffix, so only its
            // beginning can be compared.
            if (QString(child->metaObject()->className()).startsWith("FocusRing") && child->isVisible()) {
                ring = child->mapRectToScene(QRectF({}, child->size()));
            }
        }
        // Without this a chip that shows no ring would leave nothing to measure against the
        // ancestors.
        ASSERT_FALSE(ring.isEmpty()) << name.toStdString();
        // Any ancestor may do the clipping, so the whole chain up to the root is checked. One that
        // does not clip passes whatever its size. Both rectangles are in scene coordinates, which
        // makes them comparable.
        for (const QQuickItem* item = chip.parentItem(); item != nullptr; item = item->parentItem()) {
            EXPECT_TRUE(!item->clip() || item->mapRectToScene(QRectF({}, item->size())).contains(ring))
                << name.toStdString() << " is cut by " << item->metaObject()->className();
        }
    }
}

TEST_F(DialogsTest, TheFocusStaysInsideADialog) {
    auto dialog = userInterface.showConfirmDialog({.text = "Sure?"});
    user->settle();
    QStringList visited;
    // Four tabs go round the two buttons twice, which shows that focus wraps inside the dialog
    // instead of leaving for the button behind it. The last tab ends on Confirm, so the Space
    // pressed below answers true.
    for (int tab = 0; tab < 4; ++tab) {
        user->press(Qt::Key_Tab);
        visited << user->focusedName();
    }
    EXPECT_EQ(visited, (QStringList{"Cancel", "Confirm", "Cancel", "Confirm"}));
    EXPECT_EQ(answerAfter(std::move(dialog), [&] { user->press(Qt::Key_Space); }), true);
}

TEST_F(DialogsTest, ATextIsFilteredValidatedAndReturnedAsTyped) {
    const auto ask = [&] {
        // The validator returns the error to show, and an empty string accepts the text.
        return showTextInputDialog(&page(),
                                   {.title = "Port",
                                    .text = "1",
                                    .validator = [](const QString& text) { return text.size() < 3 ? "Short" : ""; },
                                    .maximumLength = 4,
                                    .acceptsDigitsOnly = true,
                                    .resetValue = "7"});
    };
    EXPECT_EQ(answerAfter(ask(),
                          [&] {
                              // The initial "1" is already too short, but the error waits until
                              // the first attempt to submit. That attempt is refused and the
                              // dialog stays open for the typing that follows.
                              EXPECT_FALSE(user->shows("Short"));
                              user->press(Qt::Key_Return);
                              EXPECT_TRUE(user->shows("Short"));
                              // Typing appends to the initial "1". The x is dropped as no digit,
                              // which would make "12345", and the limit of four characters leaves
                              // "1234".
                              user->type("2x345");
                              EXPECT_FALSE(user->shows("Short"));
                              user->press(Qt::Key_Return);
                          }),
              "1234");
    // Reset answers with the reset value at once, although the validator would call the single
    // character "7" too short.
    EXPECT_EQ(answerAfter(ask(), [&] { user->click("Reset"); }), "7");
}

TEST_F(DialogsTest, AFieldTakesComposedAndPastedText) {
    // The line break is dropped on pasting while the spaces at both ends stay, so this arrives in
    // the field as " ab ".
    QGuiApplication::clipboard()->setText(" a\nb ");
    const auto text = answerAfter(showTextInputDialog(&page(), {.title = "Name", .label = "Field"}), [&] {
        // An input method first shows text that is still being composed and then commits the final
        // one. The events go straight to the focus object, as there are no keys to press for them.
        // The committed text must replace the composed one, not follow it.
        QInputMethodEvent composing("にほ", {});
        QCoreApplication::sendEvent(window->focusObject(), &composing);
        QInputMethodEvent committed;
        committed.setCommitString("日本");
        QCoreApplication::sendEvent(window->focusObject(), &committed);
        user->click("Field", Qt::RightButton);
        user->click("Paste");
        user->click("Submit");
    });
    EXPECT_EQ(text, "日本 ab ");
}

TEST_F(DialogsTest, TheCurrentOptionIsScrolledIntoView) {
    const QStringList options = mapped(std::views::iota(0, 40), [](int n) { return QString("Option %1").arg(n); });
    // Option 30 is the current one, far below the first screenful, and its neighbour is clicked
    // without any scrolling by the test. The options are numbered from 0, so the answer equals the
    // number in the name.
    EXPECT_EQ(answerAfter(showOptionsDialog(&page(), "Pick", options, 30), [&] { user->click("Option 31"); }), 31);
}

TEST_F(DialogsTest, TheArrowsMoveTheChoiceOfAnOptionDialogAsInEveryRadioList) {
    const QStringList options{"English", "Japanese", "Russian"};
    // Reads the checked state that assistive technology is given and returns every option that has
    // it, so two checked at once would show up as well.
    const auto checked = [&] {
        return filtered(options, [&](const QString& option) {
            return QAccessible::queryAccessibleInterface(&user->get(option))->state().checked;
        });
    };
    // Up from the first goes round to the last, and Down from there to the first again.
    for (const auto& [keys, chosen] : {std::pair{QList{Qt::Key_Down}, 1},
                                       {QList{Qt::Key_Down, Qt::Key_Down}, 2},
                                       {QList{Qt::Key_Up}, 2},
                                       {QList{Qt::Key_Up, Qt::Key_Down}, 0}}) {
        auto dialog = showOptionsDialog(&page(), "Language", options, 0);
        user->settle();
        // Focus starts on the current option, index 0, and the expected indices in the table count
        // from there.
        ASSERT_EQ(user->focusedName(), "English");
        for (const Qt::Key key : keys) {
            user->press(key);
        }
        // An arrow moves focus and the check mark together but does not answer. The dialog stays
        // open until Space accepts the choice.
        EXPECT_EQ(user->focusedName(), options[chosen]);
        EXPECT_EQ(checked(), QStringList{options[chosen]});
        EXPECT_EQ(answerAfter(std::move(dialog), [&] { user->press(Qt::Key_Space); }), chosen);
    }
}

TEST_F(DialogsTest, WhatASheetOrADialogCoversIsOutOfSightToAssistiveTechnologyWhileItIsOpen) {
    show(R"(Item {
        Component {
            id: page
            CommonPage { title: "Notices"; Button { text: "In the sheet" } }
        }
        Button { text: "Banner" }
        Button { y: 100; text: "Sheet"; onClicked: Navigation.showSheet(page) }
    })");
    const AssistiveTechnology technology;
    // A covered item still exists in the scene and can be looked up by name; only its accessible
    // state says that it is hidden.
    const auto showing = [&](const QString& name) {
        return !QAccessible::queryAccessibleInterface(&user->get(name))->state().invisible;
    };
    EXPECT_TRUE(showing("Banner"));
    user->click("Sheet");
    user->settle();
    EXPECT_FALSE(showing("Banner"));
    EXPECT_FALSE(showing("Sheet"));
    EXPECT_TRUE(showing("In the sheet"));

    // A dialog over the sheet covers the sheet too, and what it covers comes back as each closes.
    auto question = userInterface.showConfirmDialog({.text = "Sure?"});
    user->settle();
    EXPECT_FALSE(showing("In the sheet"));
    EXPECT_FALSE(showing("Banner"));
    // The first Escape reaches only the dialog on top. The sheet stays open beneath it and goes on
    // covering the banner until the second Escape.
    user->press(Qt::Key_Escape);
    await(std::move(question));
    user->settle();
    EXPECT_TRUE(showing("In the sheet"));
    EXPECT_FALSE(showing("Banner"));
    user->press(Qt::Key_Escape);
    user->settle();
    EXPECT_TRUE(showing("Banner"));
}

TEST_F(DialogsTest, ADialogScrollsByTheWheelAloneAndOverAnotherDialog) {
    QStringList options;
    for (int number = 1; number <= 40; ++number) {
        options << "Option " + QString::number(number);
    }
    for (const bool overAnother : {false, true}) {
        // The optional holds the lower question open for the whole round, and is empty in the
        // round where the options dialog stands alone.
        auto below = overAnother ? std::optional(userInterface.showConfirmDialog({.text = "Sure?"})) : std::nullopt;
        auto dialog = showOptionsDialog(&page(), "Pick", options, 0);
        user->settle();
        const double before = user->scrolledAround("Option 1");
        user->wheel("Option 2", -8);
        EXPECT_GT(user->scrolledAround("Option 1"), before + 100) << (overAnother ? "over another" : "alone");
        // The upper dialog takes Escape first, so it has to be answered before the one below. Both
        // are dismissed and so answer nothing.
        EXPECT_EQ(answerAfter(std::move(dialog), [&] { user->press(Qt::Key_Escape); }), std::nullopt);
        if (below) {
            EXPECT_EQ(answerAfter(std::move(*below), [&] { user->press(Qt::Key_Escape); }), std::nullopt);
        }
    }
}

TEST_F(DialogsTest, MessagesAreLoggedAndShownOneAtATime) {
    const LogRecorder log;
    bool wasUndone = false;
    for (const char* text : {"", "<b>First</b>", "Second"}) {
        userInterface.showMessage(text);
    }
    userInterface.messageManager().show({.text = "Third", .actionText = "Undo", .action = [&] { wasUndone = true; }});
    // The empty message leaves no line in the log. The other three are logged as soon as they are
    // queued, although only one of them shows at a time.
    EXPECT_EQ(log.text(), "[APP] message: <b>First</b>\n[APP] message: Second\n[APP] message: Third");

    // A message lasts 3000 ms: at 2999 the first still shows, and the one millisecond added
    // further down brings on the second. The text format is checked as plain so that the tags in
    // the message show as characters and are not taken as markup.
    clock.advance(2999ms);
    user->settle();
    EXPECT_EQ(user->get("<b>First</b>").property("textFormat").toInt(), Qt::PlainText);
    // Assistive technology is told of each as a notification that shows, named by its text, which it speaks.
    const AssistiveTechnology technology;
    clock.advance(1ms);
    user->settle();
    // Collects anew on each call, because the nodes change as messages come and go.
    const auto notifications = [&] {
        QList<QAccessibleInterface*> found;
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int child = 0; node != nullptr && child < node->childCount(); ++child) {
                QAccessibleInterface* inner = node->child(child);
                if (inner != nullptr && inner->role() == QAccessible::Notification) {
                    found << inner;
                }
                walk(inner);
            }
        };
        walk(QAccessible::queryAccessibleInterface(window.get()));
        return found;
    };
    ASSERT_EQ(notifications().size(), 1);
    EXPECT_EQ(notifications()[0]->text(QAccessible::Name), "Second");
    const std::vector<QAccessible::Event> events = technology.eventsOf(notifications()[0]->object());
    EXPECT_THAT(events, testing::Contains(QAccessible::ObjectShow));
    // Searches from the newest event back to the last show for a change of name, and finding none
    // ends at that show. The order NameChanged, ObjectShow passes, while ObjectShow, NameChanged
    // stops at the newest event and fails.
    const auto lastShow = std::ranges::find(events | std::views::reverse, QAccessible::ObjectShow);
    EXPECT_TRUE(std::ranges::find(events.rbegin(), lastShow, QAccessible::NameChanged) == lastShow)
        << "the notification is shown with its new text, not renamed after";
    // Clicking a message closes it early, so the third comes up without the clock being moved. Its
    // action button both runs the action and closes the message.
    user->click("Second");
    user->click("Undo");
    EXPECT_TRUE(wasUndone);
    EXPECT_FALSE(user->shows("Third"));
}

} // namespace
} // namespace veltora::test
