/*
 * Checks the log filter and the export text as plain functions, then the logs page on a simulated
 * window, and last the path of log and request events from a scripted core into their providers.
 * The page gathers new entries and shows them once a refresh window of the test clock has passed,
 * so the page tests add entries, call refresh and then look. How many entries are kept depends on
 * the bound of the list in logsProvider, which tests replace to suit their case. The page's filter
 * narrows the view, not the export.
 */
#include "dashboard/logs/log_export.h"
#include "dashboard/logs/logs_model.h"
#include "dashboard/watch_test.h"
#include "l10n/messages.h"
#include "state/logs.h"
#include "state/run_state.h"
#include "support/kit/assistive_technology.h"

#include <QAccessible>
#include <QQuickItem>

namespace veltora::test {
namespace {

// The time is fixed so that the exported lines can be compared letter by letter.
Log entry(LogLevel level, const QString& payload) {
    return {.logLevel = level, .payload = payload, .dateTime = "2025-03-01 14:05:09"};
}

TEST(LogFilter, KeywordsAreLevelsAndTheQueryFindsThePayloadOrTheLevelInAnyCase) {
    const Log warning = entry(LogLevel::warning, "disk is full");
    // An info entry whose payload mentions a warning tells the two ways of matching apart: the
    // keyword "warning" must miss it, because keywords look at the level, while the query "WARN"
    // must find it in the payload. The entry of level warning is found by the same query through
    // its level, as its payload lacks the word.
    const Log info = entry(LogLevel::info, "A Warning was given");
    const struct {
        QStringList keywords;
        QString query;
        Log log;
        bool matches;
    } cases[] = {
        {{}, "", warning, true},        {{"warning"}, "", warning, true},
        {{"warning"}, "", info, false}, {{"info", "error"}, "", info, false},
        {{}, "WARN", warning, true},    {{}, "WARN", info, true},
        {{}, "full", info, false},
    };
    for (const auto& [keywords, query, log, matches] : cases) {
        EXPECT_EQ(matchesLogFilter({.keywords = keywords, .query = query}, log), matches)
            << keywords.join(",").toStdString() << " / " << query.toStdString() << " / " << log.payload.toStdString();
    }
}

TEST(LogExport, OneLinePerEntryWithoutAFinalLineFeedUnderTheDatesName) {
    EXPECT_EQ(joinLogLines({}), "");
    // Two entries are joined by one line feed and the second ends without any, so the text does
    // not close with an empty line.
    EXPECT_EQ(joinLogLines({entry(LogLevel::warning, "[APP] one"), entry(LogLevel::info, "two")}),
              "Log(logLevel: LogLevel.warning, payload: [APP] one, dateTime: 2025-03-01 14:05:09)\n"
              "Log(logLevel: LogLevel.info, payload: two, dateTime: 2025-03-01 14:05:09)");
    EXPECT_EQ(logExportFileName(QDate(2025, 3, 1)), "veltora_2025-03-01.log");
}

class Logs : public WatchTest {
protected:
    // The bound of 5 lets a handful of entries push out the oldest. The container has to exist
    // before the provider can be set.
    void SetUp() override {
        create();
        container().set(logsProvider, BoundedList<Log>(5));
    }

    void add(LogLevel level, const QString& payload) { appendLogEntry(container(), entry(level, payload)); }

    /// Lets the refresh window pass.
    void refresh() {
        // Settling the window alone does not move the test clock, so without the advance the
        // gathered entries would stay unshown.
        clock.advance(300ms);
        screen->settle();
    }
};

TEST_F(Logs, ArrivalsShowOncePerWindowAndEachEntryKeepsItsRowWhileOldOnesDrop) {
    add(LogLevel::info, "first");
    show("LogsPage {}");
    EXPECT_TRUE(screen->shows("first"));

    add(LogLevel::warning, "second");
    add(LogLevel::error, "third");
    // This settles without advancing the clock, so "third" has arrived but its window has not
    // passed.
    screen->settle();
    EXPECT_FALSE(screen->shows("third"));
    refresh();
    EXPECT_TRUE(screen->shows("third"));
    // The row's item is kept to compare its address later: a list that was rebuilt instead of
    // updated would hold another item for the same entry.
    QQuickItem* third = findItem("payload", "third");

    // These four make seven entries with a bound of 5, so "first" and "second" drop out and
    // "third" becomes the oldest one.
    for (const QString& payload : {"4", "5", "6", "7"}) {
        add(LogLevel::debug, payload);
    }
    refresh();
    EXPECT_FALSE(screen->shows("second"));
    EXPECT_EQ(findItem("payload", "third"), third);
    EXPECT_TRUE(screen->shows("7"));

    // The list view is found by its reuseItems property, as it has no text to look for.
    auto* list = findItem("reuseItems", true);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("count").toInt(), 5);
    // A click on the level adds it as a filter. "third" is the sole error among the five entries,
    // the others being debug, so the count goes to 1 until the filter's chip is removed.
    screen->clickAt(TestWindow::centreOf(*findWithin(*third, "text", "error")));
    EXPECT_EQ(list->property("count").toInt(), 1);
    EXPECT_TRUE(screen->shows("third"));
    screen->click(toolkitMessages::remove() + " error");
    EXPECT_EQ(list->property("count").toInt(), 5);
    // The level's chip is the pointer's shortcut: assistive technology reads it as the text it is, and the keyboard
    // does not stop at one on every line.
    {
        const AssistiveTechnology technology;
        QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(findWithin(*third, "text", "error"));
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->role(), QAccessible::StaticText);
        EXPECT_EQ(bridgeActions(chip), QStringList());
    }
    // Twelve presses of Tab are more than the five rows have level chips, so a chip that took the
    // focus would be met.
    for (int stop = 0; stop < 12; ++stop) {
        screen->press(Qt::Key_Tab);
        EXPECT_FALSE(QStringList({"debug", "info", "warning", "error"}).contains(screen->focusedName()));
    }

    // Out of view, the page lays out nothing new, and catches up as it comes back.
    window->hide();
    // The window has passed as well, so it is the hidden page that keeps the entry from being laid
    // out, not the clock.
    add(LogLevel::info, "while hidden");
    refresh();
    EXPECT_EQ(findItem("payload", "while hidden"), nullptr);
    window->show();
    screen->settle();
    EXPECT_TRUE(screen->shows("while hidden"));
    screen->click(messages::search());
    // No payload or level contains this text, so the page has to show its empty state although the
    // list has entries.
    screen->type("nothing");
    EXPECT_TRUE(screen->shows(messages::nullTip(messages::logs())));
}

TEST_F(Logs, ScrollingByHandStopsFollowingAndTheFloatingButtonGoesBackToTheEnd) {
    // Replaces the bound of 5, since the scrolling below needs far more rows. With the bound 0 the
    // list still takes the lines.
    container().set(logsProvider, BoundedList<Log>(0));
    const auto addLines = [&](int from, int to) {
        for (int number = from; number < to; ++number) {
            add(LogLevel::info, QString("line %1").arg(number));
        }
    };
    // A row may exist outside the visible area, so being found is not enough: its centre has to
    // lie within the window.
    const auto isInView = [&](const QString& payload) {
        const QQuickItem* row = screen->find(payload);
        return row != nullptr && QRect({}, window->size()).contains(TestWindow::centreOf(*row));
    };
    // The floating button stands over the end of the list, and must leave the newest row and its time uncovered.
    const auto endsAboveTheButton = [&](const QString& payload) {
        const QQuickItem* row = findItem("payload", payload);
        // Compares the row's lower edge with the button's upper edge, both in scene coordinates,
        // as the two have different parents.
        return row != nullptr &&
               row->mapToScene({0, row->height()}).y() <= screen->get(messages::stop()).mapToScene({}).y();
    };
    addLines(0, 40);
    show("LogsPage {}");
    screen->settle();
    ASSERT_TRUE(isInView("line 39"));
    EXPECT_TRUE(endsAboveTheButton("line 39"));

    // Scrolling up turns the floating button from stopping into going down, and from then on new
    // lines must not move the view.
    screen->wheel("line 39", 3);
    EXPECT_TRUE(screen->shows(toolkitMessages::moveDown()));
    addLines(40, 50);
    refresh();
    EXPECT_FALSE(isInView("line 49"));

    screen->click(toolkitMessages::moveDown());
    EXPECT_TRUE(isInView("line 49"));
    EXPECT_TRUE(screen->shows(messages::stop()));
    EXPECT_TRUE(endsAboveTheButton("line 49"));
    // Going back to the end has to resume the following too, which shows only when further lines
    // arrive.
    addLines(50, 60);
    refresh();
    EXPECT_TRUE(isInView("line 59"));

    // The scroll bar moves the list without a flick.
    const QList<QQuickItem*> parts = findItem("reuseItems", true)->childItems();
    const auto bar = std::ranges::find_if(parts, [](QQuickItem* part) { return part->inherits("QQuickScrollBar"); });
    ASSERT_NE(bar, parts.end());
    const QQuickItem* handle = (*bar)->property("contentItem").value<QQuickItem*>();
    screen->drag(TestWindow::centreOf(*handle), TestWindow::centreOf(*handle) - QPoint(0, 200));
    EXPECT_TRUE(screen->shows(toolkitMessages::moveDown()));
    addLines(60, 70);
    refresh();
    EXPECT_FALSE(isInView("line 69"));
}

TEST_F(Logs, TheExportSavesEveryEntryWhereTheUserChoseAndSaysSoOnlyThen) {
    add(LogLevel::info, "kept");
    add(LogLevel::error, "failed");
    show("LogsPage {}");
    screen->click(messages::search());
    // The query hides the entry "failed" on the page; the export below has to contain it all the
    // same.
    screen->type("kept");

    screen->click(messages::exportLogs());
    // This test has not chosen a path yet. The dialog is asked with the suggested name, and no
    // success may be reported.
    ASSERT_TRUE(waitUntil([&] { return fileDialogs.requests.size() == 1; }));
    EXPECT_EQ(fileDialogs.requests[0].first, logExportFileName(clock.now().date()));
    EXPECT_TRUE(user.confirmations.isEmpty());

    fileDialogs.chosenPath = home.root.filePath("exported.log");
    screen->click(messages::exportLogs());
    ASSERT_TRUE(waitUntil([&] { return !user.confirmations.isEmpty(); }));
    EXPECT_EQ(user.confirmations[0].text, messages::exportSuccess());
    EXPECT_EQ(readFile(fileDialogs.chosenPath), joinLogLines(read(logsProvider).items()).toUtf8());
    EXPECT_THAT(QString(readFile(fileDialogs.chosenPath)), HasText("failed"));

    // The chosen path is itself a directory, without its final slash, so it looks like a file name
    // but cannot be written as one. The user gets a message, and the confirmations stay at the one
    // from before.
    fileDialogs.chosenPath = home.root.filePath("missing/directory/").chopped(1);
    ASSERT_TRUE(QDir().mkpath(fileDialogs.chosenPath));
    screen->click(messages::exportLogs());
    EXPECT_TRUE(waitUntil([&] { return !user.messages.isEmpty(); }));
    EXPECT_EQ(user.confirmations.size(), 1);
}

TEST_F(WatchTest, ABurstOfTheCoresLinesAndRequestsChangesEachListOnceInOrderMaskedAndBounded) {
    startWithScriptedCore();
    container().set(logsProvider, BoundedList<Log>(40));
    // Counts the changes of the list, not the lines: 50 lines in fewer than 10 changes means that
    // they were gathered.
    int logChanges = 0;
    const Subscription counting = container().listen(logsProvider, [&] { ++logChanges; });
    for (int number = 0; number < 50; ++number) {
        core.sendEvent(
            CoreEventType::log,
            json::object{{"LogLevel", "info"}, {"Payload", toJson(QString("%1 dial example.com").arg(number))}});
        core.sendEvent(CoreEventType::request, toJson(trackerOf(QString::number(number), "example.com")));
    }
    // The events arrive later than they are sent, so the test waits for the last one. Its host
    // name has to be masked already: "49 dial example.com" becomes "49 dial ***".
    ASSERT_TRUE(waitUntil([&] {
        const QList<Log> logs = read(logsProvider).items();
        return !logs.isEmpty() && logs.last().payload == "49 dial ***";
    }));
    const QList<Log> logs = read(logsProvider).items();
    // Of the 50 lines, numbered 0 to 49, the bound of 40 drops the first ten, so the list starts
    // at 10.
    ASSERT_EQ(logs.size(), 40);
    EXPECT_EQ(logs.first().payload, "10 dial ***");
    EXPECT_LT(logChanges, 10);
    // Requests are waited for on their own, as their list changes apart from the logs. All 50
    // stay, since the bound set above is for the logs alone.
    EXPECT_TRUE(waitUntil([&] { return read(requestsProvider).items().last().id == "49"; }));
    EXPECT_EQ(read(requestsProvider).items().size(), 50);
}

} // namespace
} // namespace veltora::test
