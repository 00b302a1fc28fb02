/*
 * Checks how tracked requests get from a bounded list in the state onto the requests page. Tests
 * append entries to requestsProvider, then advance the test clock and settle the screen, because
 * the page takes up new entries once per time window rather than on each change. Rows are found
 * again by the address they start with. The remaining tests cover the details dialog with its
 * proxy chain, and the floating button that stops and resumes following the newest entry.
 */
#include "dashboard/watch_test.h"
#include "l10n/messages.h"
#include "state/run_state.h"

#include <QQuickItem>

namespace veltora::test {
namespace {

class Requests : public WatchTest {
protected:
    void SetUp() override {
        create();
        // Four places are few enough for a test to overflow; the scroll bar test puts in a larger
        // list of its own.
        container().set(requestsProvider, BoundedList<TrackerInfo>(4));
    }

    // The number serves as both id and host, so 7 gives id "7" and r7.example, which titleOf uses
    // to find the row again.
    void add(int number) {
        appendToBoundedListState(container(), requestsProvider,
                                 trackerOf(QString::number(number), QString("r%1.example").arg(number)));
    }

    /// The row's name: its address, then what tells it from the others.
    QString titleOf(int number) const {
        return screen->nameStartingWith(QString("tcp://r%1.example/10.0.0.1:443").arg(number));
    }
};

TEST_F(Requests, TheBufferShowsAtOnceThenOncePerWindowNewestOnTopWithinItsCapacity) {
    show("RequestsPage {}");
    EXPECT_TRUE(screen->shows(messages::nullTip(messages::requests())));
    add(1);
    add(2);
    screen->settle();
    // The test clock has not moved since the page opened, so the two entries must still be waiting
    // for the window to end.
    EXPECT_FALSE(screen->shows(titleOf(1)));
    clock.advance(300ms);
    screen->settle();
    ASSERT_TRUE(screen->shows(titleOf(1)) && screen->shows(titleOf(2)));
    // A smaller y is higher on the screen: entry 2 came later and must stand above entry 1.
    EXPECT_LT(screen->get(titleOf(2)).mapToScene({}).y(), screen->get(titleOf(1)).mapToScene({}).y());

    for (int number = 3; number <= 12; ++number) {
        add(number);
    }
    clock.advance(300ms);
    screen->settle();
    // The delegates of the rows that are gone may wait to be reused: the list tells what it shows.
    EXPECT_EQ(findItem("reuseItems", true)->property("count").toInt(), 4);
    EXPECT_TRUE(screen->shows(titleOf(9)) && screen->shows(titleOf(12)));
    EXPECT_LT(screen->get(titleOf(12)).mapToScene({}).y(), screen->get(titleOf(9)).mapToScene({}).y());

    screen->click(titleOf(12));
    EXPECT_TRUE(screen->shows(messages::details(messages::request())));
}

TEST_F(Requests, TwoRequestsToOneAddressAreHeardApart) {
    show("RequestsPage {}");
    TrackerInfo early = trackerOf("1", "same.example");
    // Ten minutes and a process name are what set this request apart from the second one, which
    // goes to the same address.
    early.start = early.start.addSecs(-600);
    early.metadata.process = "curl";
    appendToBoundedListState(container(), requestsProvider, early);
    appendToBoundedListState(container(), requestsProvider, trackerOf("2", "same.example"));
    clock.advance(300ms);
    screen->settle();
    const QStringList rows = filtered(
        screen->visibleNames(), [](const QString& name) { return name.startsWith("tcp://same.example/10.0.0.1:443"); });
    ASSERT_EQ(rows.size(), 2) << screen->visibleNames().join(" | ").toStdString();
    EXPECT_NE(rows[0], rows[1]);
    EXPECT_THAT(rows.join(" | ").toStdString(), testing::HasSubstr("curl"));
}

TEST_F(Requests, TheDetailsDrawTheChainAtTheRightEndAndWalkItInTheOrderDrawn) {
    show("RequestsPage {}");
    const QStringList chains{"Hong Kong 02", "Proxy", "Relay"};
    appendToBoundedListState(container(), requestsProvider, trackerOf("1", "chain.example", chains));
    clock.advance(300ms);
    screen->settle();
    screen->click(screen->nameStartingWith("tcp://chain.example/10.0.0.1:443"));
    ASSERT_TRUE(screen->shows(messages::details(messages::request())));

    QList<QQuickItem*> chips;
    for (const QString& chain : chains) {
        chips << &screen->get(chain);
    }
    for (qsizetype index = 1; index < chips.size(); ++index) {
        EXPECT_LT(chips[index - 1]->mapToScene({}).x(), chips[index]->mapToScene({}).x()) << "drawn in order";
    }
    // The chips must end where the row holding the label ends; one pixel is allowed for rounding.
    const QRectF row = screen->get(messages::proxyChains())
                           .parentItem()
                           ->mapRectToScene(screen->get(messages::proxyChains()).parentItem()->boundingRect());
    EXPECT_NEAR(chips.last()->mapRectToScene(chips.last()->boundingRect()).right(), row.right(), 1);
    chips.first()->forceActiveFocus(Qt::TabFocusReason);
    // The first chip already has the focus, so three chips need two presses of Tab.
    QStringList walked{screen->focusedName()};
    for (int stop = 1; stop < chains.size(); ++stop) {
        screen->press(Qt::Key_Tab);
        walked << screen->focusedName();
    }
    EXPECT_EQ(walked, chains);
}

TEST_F(Requests, TheFloatingButtonStopsAndResumesFollowing) {
    show("RequestsPage {}");
    screen->click(messages::stop());
    EXPECT_TRUE(screen->shows(toolkitMessages::moveUp()));
    screen->click(toolkitMessages::moveUp());
    EXPECT_TRUE(screen->shows(messages::stop()));
}

TEST_F(Requests, DraggingTheScrollBarStopsFollowing) {
    // Replaces the list of four: the page needs more rows than fit in the window, or there would
    // be nothing to scroll.
    container().set(requestsProvider, BoundedList<TrackerInfo>(60));
    for (int number = 1; number <= 60; ++number) {
        add(number);
    }
    show("RequestsPage {}");
    clock.advance(300ms);
    screen->settle();
    ASSERT_TRUE(screen->shows(messages::stop()));

    // The scroll bar moves the list without a flick.
    const QList<QQuickItem*> parts = findItem("reuseItems", true)->childItems();
    // The scroll bar is looked up among the list's children by class name, and its contentItem is
    // the handle to drag.
    const auto bar = std::ranges::find_if(parts, [](QQuickItem* part) { return part->inherits("QQuickScrollBar"); });
    ASSERT_NE(bar, parts.end());
    const QQuickItem* handle = (*bar)->property("contentItem").value<QQuickItem*>();
    screen->drag(TestWindow::centreOf(*handle), TestWindow::centreOf(*handle) + QPoint(0, 200));
    EXPECT_TRUE(screen->shows(toolkitMessages::moveUp()));

    // At the end, the floating button leaves the oldest row uncovered.
    screen->drag(TestWindow::centreOf(*handle), {TestWindow::centreOf(*handle).x(), window->height() - 1});
    // Rows run from newest to oldest, so the entry with key 1 is the bottom one.
    const QQuickItem* oldest = findItem("key", "1");
    ASSERT_NE(oldest, nullptr);
    EXPECT_LE(oldest->mapToScene({0, oldest->height()}).y(), screen->get(toolkitMessages::moveUp()).mapToScene({}).y());
}

} // namespace
} // namespace veltora::test
