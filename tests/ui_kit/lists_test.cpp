/*
 * Checks the list model, the list views and setting rows built on it, and the pages that edit
 * lists and maps of entries. The model is tested alone by replaying its change notifications into
 * a copy. The view tests feed numbered rows through the fixture's model and compare what is drawn,
 * focused and told to assistive technology. The page tests push an editor, act on it as a user
 * would, and read the edited entries from the task that completes when the page is left.
 */
#include "state/layout.h"
#include "support/kit/assistive_technology.h"
#include "support/kit/kit_test.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/navigation/navigation.h"
#include "ui_kit/pages/entry_editor.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QRandomGenerator>
#include <QSignalSpy>

namespace veltora::test {
namespace {

// The key says which row it is across refreshes, and the name is the content that may change under
// the same key.
struct Row {
    Id key = 0;
    QString name;
    bool operator==(const Row&) const = default;
};
// The order matters to the model test, which reads the key from the first user role and the name
// from the one after it. Delegates ask for a member by the name given here.
BOOST_DESCRIBE_STRUCT(Row, (), (key, name))

QList<Row> numberedRows(int first, int count) {
    // The second argument is a count, not an end: a first of 50 with a count of 100 gives Row 50
    // to Row 149.
    return mapped(std::views::iota(first, first + count), [](int n) { return Row{n, QString("Row %1").arg(n)}; });
}

TEST(KeyedList, WhoeverFollowsItsNotificationsEndsUpWithTheNewRows) {
    KeyedList<Row> model;
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // Changed by nothing but the handlers below, so a notification that is missing, wrong or out
    // of order leaves it different from the rows that were set.
    QStringList mirror;
    const auto textAt = [&](int row) {
        return model.index(row).data(Qt::UserRole).toString() + model.index(row).data(Qt::UserRole + 1).toString();
    };
    using Model = QAbstractItemModel;
    // Qt gives the last row inclusively, hence the one added to get the count.
    QObject::connect(&model, &Model::rowsRemoved,
                     [&](auto, int first, int last) { mirror.remove(first, last - first + 1); });
    // Qt names the target as a position before the move, while QList wants the final index. Moving
    // row 1 to target 4 ends at 3, so one is taken off when going down; moving 4 to 1 ends at 1 as
    // it stands. The end of the moved range is ignored, so this follows moves of a single row.
    QObject::connect(&model, &Model::rowsMoved,
                     [&](auto, int from, int, auto, int to) { mirror.move(from, to - (to > from)); });
    // Inserting in ascending order puts each text at its final index. The text is read during the
    // notification, so the model must already answer for the new rows by then.
    QObject::connect(&model, &Model::rowsInserted, [&](auto, int first, int last) {
        for (int row = first; row <= last; ++row) {
            mirror.insert(row, textAt(row));
        }
    });
    QObject::connect(&model, &Model::dataChanged, [&](const QModelIndex& first, const QModelIndex& last) {
        for (int row = first.row(); row <= last.row(); ++row) {
            mirror[row] = textAt(row);
        }
    });

    // The fixed seed makes each run go through the same thousand lists, so a failure can be
    // repeated.
    QRandomGenerator random(1);
    for (int round = 0; round < 1000; ++round) {
        QList<Row> rows(random.bounded(8));
        for (Row& row : rows) {
            // Seven keys for up to seven rows make duplicates within a list common, and two names
            // make a kept key with a changed name common too. The keys lie above 2^53, where a
            // double can no longer tell neighbours apart, so a key that passed through one would
            // come out wrong in the mirror.
            row = {(Id{1} << 60) + random.bounded(7), QString(QChar('a' + random.bounded(2)))};
        }
        model.setRows(rows);
        ASSERT_EQ(mirror, mapped(rows, [](const Row& row) { return QString::number(row.key) + row.name; }));
    }

    const QSignalSpy changes(&model, &Model::dataChanged);
    model.setRows(numberedRows(0, 5));
    // Moves the last of five rows to index 1, giving 0, 4, 1, 2, 3. The contents are the same as
    // before, so this must be announced as a move and not as changed data.
    model.setRows(moveListItem(numberedRows(0, 5), 4, 1));
    EXPECT_TRUE(changes.isEmpty());
}

class ListsTest : public KitTest {
protected:
    // Fills the model before the scene is built, and hands it over as a property because the QML
    // text has no name for an object that lives in the fixture. Settling afterwards lets the view
    // create its delegates.
    void showList(const QString& type, int count) {
        rows.setRows(numberedRows(0, count));
        show(
            type +
            R"( { objectName: "list"; focus: true; delegate: GroupedListItem { required property string name; title: name } })");
        page().setProperty("model", QVariant::fromValue<QObject*>(&rows));
        user->settle();
    }

    // The name is looked up only once it is known to show. A row counts as in view when its centre
    // lies inside the window, so one cut off at the edge may still pass.
    bool isInView(const QString& name) {
        return user->shows(name) && QRect({}, window->size()).contains(TestWindow::centreOf(user->get(name)));
    }

    KeyedList<Row> rows;
};

TEST_F(ListsTest, TenThousandRowsCreateOnlyThoseInViewAndKeepTheirPlaceThroughARefresh) {
    showList("CommonListView", 10'000);
    evaluate("positionViewAtIndex(5000, ListView.Center)");
    // The view may hold the rows around the visible ones as well, but nowhere near the ten
    // thousand in the model.
    EXPECT_LT(evaluate("contentItem.children.length").toInt(), 40);
    QQuickItem* row = &user->get("Row 5000");
    const QPoint place = TestWindow::centreOf(*row);

    // Drops the first hundred rows and adds a hundred at the end, so the row with key 5000 moves
    // from index 5000 to 4900 and is renamed there. The view must keep the same item for it, at
    // the same point of the window, instead of building a new one or jumping.
    QList<Row> refreshed = numberedRows(100, 10'000);
    refreshed[4900].name = "Renamed";
    rows.setRows(refreshed);
    user->settle();
    EXPECT_EQ(user->find("Renamed"), row);
    EXPECT_EQ(TestWindow::centreOf(*row), place);
}

TEST_F(ListsTest, AfterScrollingToTheEndAndBackTheRowsInViewStandInTheTreeAndAWalkOfItStaysSmall) {
    // Listening from the start, as a screen reader does.
    AssistiveTechnology technology;
    showList("CommonListView", 200);
    const auto walk = [&] { return walkTree(QAccessible::queryAccessibleInterface(window.get())); };
    // The size of the tree before any scrolling is the measure for the later walks. Rows left
    // behind in the tree after scrolling away would push the count past twice that.
    const int before = walk().visited;
    for (const char* place : {"ListView.End", "ListView.Beginning"}) {
        evaluate(QString("positionViewAtIndex(%1, %2)").arg(QString(place) == "ListView.End" ? "199" : "0", place));
        user->settle();
        const auto [visited, named] = walk();
        EXPECT_LT(visited, 2 * before) << place;
        const QString shown = QString(place) == "ListView.End" ? "Row 199" : "Row 0";
        ASSERT_TRUE(named.contains(shown)) << place;
        // Being in the tree is not enough: the rectangle reported for the row must lie inside the
        // window too, or a screen reader would point to a place where nothing is drawn.
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(window.get())->rect().contains(named.at(shown)->rect()))
            << place;
    }
}

TEST_F(ListsTest, AfterScrollingToTheEndAndBackTabAndAssistiveTechnologyMeetTheRowsAsTheyAreDrawn) {
    const AssistiveTechnology technology;
    show(R"(Column {
        /// A step of a wheel: false at either end.
        function scroll(down: bool): bool {
            const from = list.contentY
            list.contentY = Math.max(list.originY - list.topMargin, Math.min(from + (down ? 120 : -120),
                list.originY + list.contentHeight + list.bottomMargin - list.height))
            return list.contentY !== from
        }
        Button { text: "Refresh" }
        CommonListView {
            id: list
            objectName: "list"
            width: parent.width
            height: 400
            model: 60
            delegate: GroupedListItem { required property int index; title: "Row " + index }
        }
    })");
    // Goes to the end and back in wheel steps, settling after each, so rows are created and
    // dropped at both edges in turn. The loop ends when a step no longer changes the position,
    // which the clamping in the scene's function ensures at either end.
    for (const bool down : {true, false}) {
        while (evaluate(QString("scroll(%1)").arg(down)).toBool()) {
            user->settle();
        }
    }
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&user->get("list"));
    QStringList heard;
    for (int index = 0; index < list->childCount(); ++index) {
        if (const QString name = list->child(index)->text(QAccessible::Name); name.startsWith("Row ")) {
            heard.append(name);
        }
    }
    QStringList drawn = heard;
    // Sorts by the number after the space, since as text "Row 10" would come before "Row 2". The
    // order heard must already be this one.
    std::ranges::sort(drawn, {}, [](const QString& name) { return name.section(' ', 1).toInt(); });
    // A list of one or no rows would be in order whatever the view did, so enough of them must
    // have been heard.
    ASSERT_GT(heard.size(), 5);
    EXPECT_EQ(heard, drawn);

    ASSERT_TRUE(user->tabTo("Refresh"));
    for (const QString row : {"Row 0", "Row 1", "Row 2"}) {
        user->press(Qt::Key_Tab);
        EXPECT_EQ(user->focusedName(), row);
    }
}

TEST_F(ListsTest, TheKeyboardWalksALongListInOrderAndKeepsTheRowInView) {
    showList("CommonListView", 100);
    user->click("Row 0");
    for (int step = 0; step < 30; ++step) {
        // Tab and Down each go one row on, so thirty mixed steps from Row 0 end on Row 30, and 29
        // steps up from there end on Row 1.
        user->press(step % 2 == 0 ? Qt::Key_Tab : Qt::Key_Down);
    }
    EXPECT_EQ(user->focusedName(), "Row 30");
    EXPECT_TRUE(isInView("Row 30"));
    for (int step = 0; step < 29; ++step) {
        user->press(Qt::Key_Up);
    }
    EXPECT_EQ(user->focusedName(), "Row 1");
    EXPECT_TRUE(isInView("Row 1"));
}

TEST_F(ListsTest, AViewWhoseRowsTakeNoFocusIsANamedStopThatTheKeysScrollToItsEnd) {
    rows.setRows(numberedRows(0, 60));
    // The labels take no focus, so the view itself has to be the stop. The first view makes its
    // rows with a repeater, and the second takes them from the fixture's model.
    for (const QString view :
         {"ScrollColumn { Repeater { model: 60; Label { required property int index; text: 'Row ' + index } } }",
          "CommonListView { scrollsByKeys: true; delegate: Label { required property string name; text: name } }"}) {
        show(view, narrow);
        page().setProperty("model", QVariant::fromValue<QObject*>(&rows));
        user->settle();
        user->press(Qt::Key_Tab);
        QQuickItem* focused = window->activeFocusItem();
        ASSERT_NE(focused, nullptr);
        // Asked from the window down, the way assistive technology looks for the focus, and it
        // must arrive at the same item that holds the keyboard focus.
        const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(window.get())->focusChild();
        ASSERT_NE(heard, nullptr) << view.toStdString();
        EXPECT_EQ(heard->object(), focused);
        EXPECT_EQ(heard->text(QAccessible::Name), "Scrollable content") << view.toStdString();
        EXPECT_TRUE(heard->state().focused);
        // Its ring lies on the edge where it cuts its content off: nothing that scrolls shows beyond it.
        const QRectF shown = focused->mapRectToScene(QRectF({}, focused->size()));
        QRectF ring;
        for (const QQuickItem* child : focused->findChildren<QQuickItem*>()) {
            if (QString(child->metaObject()->className()).startsWith("FocusRing") && child->isVisible()) {
                ring = child->mapRectToScene(QRectF({}, child->size()));
            }
        }
        EXPECT_TRUE(ring.contains(shown))
            << view.toStdString() << ": the ring from " << ring.top() << " to " << ring.bottom() << ", the view from "
            << shown.top() << " to " << shown.bottom();
        EXPECT_TRUE(user->shows("Row 0"));
        user->press(Qt::Key_Down);
        // The bound keeps the test from running forever if the keys do not scroll. Focus must
        // still be on the view afterwards, as the keys scroll it and do not move on.
        for (int page = 0; page < 30 && !isInView("Row 59"); ++page) {
            user->press(Qt::Key_PageDown);
        }
        EXPECT_TRUE(isInView("Row 59")) << view.toStdString();
        EXPECT_EQ(window->activeFocusItem(), focused);
    }
}

TEST_F(ListsTest, AFollowingListStaysAtItsEndUntilTheUserScrolls) {
    showList("ScrollToEndView", 100);
    // The view only reports that the user broke off; it is the scene's handler that turns
    // following off.
    evaluate("cancelled.connect(() => following = false)");
    const QSignalSpy moves(&page(), SIGNAL(contentYChanged()));
    rows.setRows(numberedRows(50, 100));
    user->settle();
    EXPECT_TRUE(isInView("Row 149"));
    // A jump would change the position once or so, while a glide passes through many values on its
    // way.
    EXPECT_GE(moves.count(), 5) << "The list jumped to its end instead of gliding there";

    // Scrolling up by the wheel ends the following, so the rows added next, up to Row 199, stay
    // out of view until following is turned on again.
    user->wheel("list", 2);
    rows.setRows(numberedRows(50, 150));
    user->settle();
    EXPECT_FALSE(isInView("Row 199"));
    evaluate("following = true");
    EXPECT_TRUE(isInView("Row 199"));
}

TEST_F(ListsTest, SettingRowsAskForChangesAndRoundTheEndsOfTheirGroup) {
    show(R"(ScrollColumn {
        id: root
        property var log: []
        GroupedSection {
            title: "Section"
            SwitchListItem { title: "LAN"; onSwitched: wanted => root.log.push(wanted) }
            InputListItem { title: "Agent"; value: "a"; onSubmitted: text => root.log.push(text) }
            OptionsListItem { title: "Mode"; options: ["Rule", "Global"]; onPicked: index => root.log.push(index) }
            ListItem { visible: false }
        }
        GroupedSection { title: "Empty" }
    })");
    user->click("LAN");
    // The first click lands on the title and the second well to the right in the same row, and
    // both must ask for the change.
    user->clickAt(TestWindow::centreOf(user->get("LAN")) + QPoint(340, 0));
    // Escape throws the typed text away and Return submits it. Both times the dialog starts from
    // the row's value "a", so the one submission is "ab".
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        user->click("Agent");
        user->type("b");
        user->press(key);
    }
    user->click("Mode");
    user->click("Global");

    // Both clicks on the switch ask for true, because nothing here applies the change: the row
    // reports what is wanted and does not flip by itself. Then come the one submitted text and the
    // index of Global.
    EXPECT_EQ(evaluate("log.join()"), "true,true,ab,1");
    // The hidden row after Mode does not count, so Mode is the end of its group and gets the
    // rounded corners. A section without rows does not show even its title.
    EXPECT_EQ(user->get("Mode").property("position"), evaluate("ListItem.End"));
    EXPECT_FALSE(user->shows("Empty"));
}

TEST_F(ListsTest, TheScrollBarShowsOnlyWhenAWholePixelIsLeftToScroll) {
    show(R"(Item {
        ScrollColumn {
            objectName: "view"
            width: 200
            height: 100
            topPadding: 0
            bottomPadding: 0
            Item { objectName: "content"; width: 10; height: 100.4 }
        }
    })");
    // The bar is looked for among the view's direct children by the start of its class name, as
    // QML adds a generated suffix to it.
    const auto barIsShown = [this] {
        const QList<QQuickItem*> children = user->get("view").childItems();
        const auto bar = std::ranges::find_if(children, [](const QQuickItem* child) {
            return QString(child->metaObject()->className()).startsWith("CommonScrollbar");
        });
        return bar != children.end() && (*bar)->isVisible();
    };
    // With no padding, content of 100.4 in a height of 100 leaves 0.4 of a pixel to scroll, which
    // is too little for a bar. At 140 there are 40 pixels left.
    EXPECT_FALSE(barIsShown());
    user->get("content").setHeight(140);
    user->settle();
    EXPECT_TRUE(barIsShown());
}

TEST_F(ListsTest, ADismissedRowShrinksAndThenSaysSo) {
    show(R"(Column {
        property int exits: 0
        ExternalDismissible { objectName: "row"; onExited: parent.exits++; ListItem { title: "Row" } }
    })");
    QQuickItem& row = user->get("row");
    row.setProperty("dismissed", true);
    // Read before anything settles: the row has to start shrinking from its full height, not
    // vanish at once. The signal comes exactly once.
    EXPECT_GT(row.height(), 40);
    user->settle();
    EXPECT_EQ(row.height(), 0);
    EXPECT_EQ(evaluate("exits"), 1);
}

// Each test opens an editor page over an empty scene and keeps its task until the page has been
// left.
class InputPagesTest : public KitTest {
protected:
    // Returns the pending result of the page, which is already open and settled by then. The
    // entries given here are the ones it starts from.
    Task<QVariant> open(const QString& file, const QVariantList& entries) {
        show("Item {}");
        auto result = pushPage(&page(), {"Kit/pages/" + file, {{"title", "Entries"}, {"initialEntries", entries}}});
        user->settle();
        return result;
    }

    // Takes the height from the row and the x from the caller, to reach parts of a row such as its
    // check box or handle. The constants below are window coordinates, so they depend on the
    // window's width and the row's layout.
    QPoint at(const QString& row, int x) { return {x, TestWindow::centreOf(user->get(row)).y()}; }

    static constexpr int checkBoxX = 98;
    static constexpr int handleX = 802;
};

TEST_F(InputPagesTest, AListIsEditedReorderedAndReturned) {
    auto result = open("ListInputPage.qml", {"a", "b", "c"});
    EXPECT_TRUE(container.read(backBlockProvider));

    // An empty value and one already in the list are both refused with the editor left open.
    // Adding 2 to the refused "b" makes "b2", which is accepted and goes to the end.
    user->click("Add");
    user->press(Qt::Key_Return);
    EXPECT_TRUE(user->shows("Value cannot be empty"));
    user->type("b");
    EXPECT_TRUE(user->shows("Current Value already exists"));
    user->type("2");
    user->click("Confirm");

    // Dragging a onto c gives b, c, a, b2. Had Escape not cleared the selection of b, the deletion
    // would take b along with c. With b, a, b2 left, two steps up on the handle of b2 bring it to
    // the front.
    user->drag(at("a", handleX), at("c", handleX));
    user->clickAt(at("b", checkBoxX));
    user->press(Qt::Key_Escape); // Only clears the selection.
    user->clickAt(at("c", checkBoxX));
    user->click("Delete");
    user->get("Reorder").forceActiveFocus();
    user->press(Qt::Key_Up);
    user->press(Qt::Key_Up);
    user->click("Back");

    EXPECT_EQ(await(std::move(result)).toStringList(), (QStringList{"b2", "b", "a"}));
    // Going back is blocked for as long as the page is open, and the block must be lifted once it
    // has handed its entries over.
    EXPECT_FALSE(container.read(backBlockProvider));
}

TEST_F(InputPagesTest, AMapKeepsItsOrderAndIsResetOnlyAfterConfirming) {
    auto result = open("MapInputPage.qml", toEntryList({{"z", "1"}, {"a", "2"}}));
    // Reset is offered only once the entries differ from those the page was opened with.
    EXPECT_FALSE(user->shows("Reset"));
    user->clickAt(at("z", checkBoxX));
    user->click("Select all");
    user->click("Delete");
    EXPECT_TRUE(user->shows("No data"));
    user->click("Reset");
    user->click("Cancel");
    EXPECT_TRUE(user->shows("No data"));
    user->click("Reset");
    user->click("Confirm");

    // Reset has restored the initial entries. Tab goes from the key to the value, where the typed
    // 0 turns "1" into "10". Return closes the editor, and the Escape after it leaves the page.
    // The keys are deliberately out of alphabetical order, so a sorted map would show in the
    // result.
    user->clickAt(at("z", 400));
    user->press(Qt::Key_Tab);
    user->type("0");
    user->press(Qt::Key_Return);
    user->press(Qt::Key_Escape);
    EXPECT_EQ(textOf(fromEntryList(await(std::move(result)).toList())), "{z: 10, a: 2}");
}

TEST_F(InputPagesTest, EveryWayBackHandsTheEditsBack) {
    // Makes a way of leaving that goes to the Back button by Tab and presses the given key there.
    const auto byKey = [](Qt::Key key) {
        return [key](TestWindow& user) {
            ASSERT_TRUE(user.tabTo("Back"));
            user.press(key);
        };
    };
    const std::vector<std::pair<const char*, std::function<void(TestWindow&)>>> ways{
        {"a click", [](TestWindow& user) { user.click("Back"); }},
        {"Space", byKey(Qt::Key_Space)},
        {"Enter", byKey(Qt::Key_Return)},
        {"assistive technology's press",
         [](TestWindow& user) {
             // The action is called directly and not through the simulated user, so the window has
             // to be settled by hand.
             QAccessible::queryAccessibleInterface(&user.get("Back"))->actionInterface()->doAction("Press");
             user.settle();
         }},
        {"Escape", [](TestWindow& user) { user.press(Qt::Key_Escape); }},
        {"the mouse's back button", [](TestWindow& user) { user.clickAt({450, 400}, Qt::BackButton); }},
    };
    const AssistiveTechnology technology;
    for (const QString file : {"ListInputPage.qml", "MapInputPage.qml"}) {
        const bool isMap = file == "MapInputPage.qml";
        // Two pages, two ways of adding and six ways of leaving make 24 runs, each on a newly
        // opened page. The trace names the combination that failed.
        for (const bool byKeyboard : {false, true}) {
            for (const auto& [way, leave] : ways) {
                SCOPED_TRACE(QString("%1, added by %2, left by %3")
                                 .arg(file, byKeyboard ? "the keyboard" : "the pointer", way)
                                 .toStdString());
                auto result = open(file, {});
                if (byKeyboard) {
                    ASSERT_TRUE(user->tabTo("Add"));
                    user->press(Qt::Key_Space);
                } else {
                    user->click("Add");
                }
                user->type("a.test");
                if (isMap) {
                    user->press(Qt::Key_Tab);
                    user->type("1.1.1.1, 2.2.2.2");
                }
                byKeyboard ? user->press(Qt::Key_Return) : user->click("Confirm");
                ASSERT_TRUE(user->shows("a.test"));
                leave(*user);
                // Checked before awaiting, so a way out that does not complete the page fails here
                // instead of waiting for a result.
                ASSERT_TRUE(result.isReady());
                EXPECT_EQ(await(std::move(result)),
                          isMap ? toEntryList({{"a.test", "1.1.1.1, 2.2.2.2"}}) : QVariantList{"a.test"});
            }
        }
    }
}

TEST_F(InputPagesTest, APageThatIsOpenAtQuitHandsItsEntriesBack) {
    auto result = open("MapInputPage.qml", toEntryList({{"z", "1"}}));
    user->click("Add");
    user->type("a.test");
    user->press(Qt::Key_Tab);
    user->type("1.1.1.1");
    user->press(Qt::Key_Return);
    // Nobody leaves the page here: the call itself must complete its task, with the entry just
    // added placed after the one it started with. Pending events are processed first so that the
    // result can arrive.
    userInterface.handBackEdits();
    processPendingEvents();
    ASSERT_TRUE(result.isReady());
    EXPECT_EQ(textOf(fromEntryList(await(std::move(result)).toList())), "{z: 1, a.test: 1.1.1.1}");
}

} // namespace
} // namespace veltora::test
