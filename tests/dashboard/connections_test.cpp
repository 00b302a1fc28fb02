#include "core/core_controller.h"
#include "dashboard/connections/tracker_filter.h"
#include "dashboard/watch_test.h"
#include "l10n/messages.h"
#include "state/actions/setup_action.h"
#include "state/run_state.h"
#include "state/services.h"

#include <QProcess>
#include <QQuickItem>
#include <QTcpServer>

namespace veltora::test {
namespace {

TEST(TrackerFilter, KeywordsMatchChainsOrProcessExactlyAndTheQueryAnyFieldInAnyCase) {
    TrackerInfo item = trackerOf("1", "Example.com", {"Proxy", "DIRECT"});
    item.metadata.process = "curl";
    item.metadata.destinationIP = "10.0.0.1";
    const struct {
        QStringList keywords;
        QString query;
        bool matches;
    } cases[] = {
        {{}, "", true},
        {{"DIRECT"}, "", true},
        {{"direct"}, "", false},
        {{}, "direct", true},
        {{"curl"}, "", true},
        {{"curl", "Proxy"}, "", true},
        {{"curl", "Other"}, "", false},
        {{}, "EXAMPLE", true},
        {{}, "proxydir", true},
        {{}, "udp", false},
        {{}, "  tcp ", true},
        // The destination is searched untrimmed: blanks around the query never find it.
        {{}, "10.0.0", true},
        {{}, " 10.0.0", false},
        {{}, "   ", true},
    };
    for (const auto& [keywords, query, matches] : cases) {
        EXPECT_EQ(matchesTrackerFilter({.keywords = keywords, .query = query}, item), matches)
            << keywords.join(",").toStdString() << " / '" << query.toStdString() << "'";
    }
}

TEST(TrackerTexts, TitleSubtitleAndDetailsLeaveOutWhatIsEmpty) {
    TrackerInfo item = trackerOf("1", "example.com");
    item.upload = 0;
    item.download = 1536;
    EXPECT_EQ(connectionTitle(item), "tcp://example.com/10.0.0.1:443");
    item.metadata.host.clear();
    EXPECT_EQ(connectionTitle(item), "tcp://10.0.0.1:443");
    item.metadata.destinationIP.clear();
    item.metadata.destinationPort = "53";
    item.metadata.network = "udp";
    EXPECT_EQ(connectionTitle(item), "udp://:53");

    const QDateTime now = item.start.addSecs(5 * 60);
    EXPECT_EQ(connectionSubtitle(item, now), messages::minutesAgo(5) + " · 0B ↑ 1.5KB ↓");
    item.metadata.uid = 501;
    EXPECT_EQ(connectionSubtitle(item, now), messages::minutesAgo(5) + " · (501) · 0B ↑ 1.5KB ↓");
    item.metadata.uid = 0;
    item.metadata.process = " curl ";
    EXPECT_EQ(connectionSubtitle(item, now), messages::minutesAgo(5) + " · curl · 0B ↑ 1.5KB ↓");
    EXPECT_EQ(detailProcessText(item), " curl ");

    const auto labels = [](const TrackerInfo& info) { return mapped(connectionDetailRows(info), &DetailRow::label); };
    const QStringList always{messages::creationTime(), messages::process(), messages::networkType(),
                             messages::rule(),         messages::upload(),  messages::download()};
    EXPECT_EQ(labels(item), always);
    item.metadata.sourceIP = "127.0.0.1";
    item.metadata.sourcePort = "5000";
    item.metadata.dnsMode = DnsMode::fakeIp;
    item.rulePayload = "example";
    const QList<DetailRow> rows = connectionDetailRows(item);
    EXPECT_THAT(rows, testing::Contains(DetailRow{messages::source(), "127.0.0.1:5000"}));
    EXPECT_THAT(rows, testing::Contains(DetailRow{messages::dnsMode(), "fakeIp"}));
    EXPECT_THAT(rows, testing::Contains(DetailRow{messages::rule(), "Match(example)"}));
    EXPECT_THAT(rows, testing::Contains(DetailRow{messages::download(), "1.5KB"}));
}

class Connections : public WatchTest {
protected:
    void SetUp() override {
        startWithScriptedCore();
        core.answer(ActionMethod::getConnections, connectionsReply(items));
    }

    /// Moves the clock until the next poll has asked, however long the reply before it took to be read.
    void awaitPoll() {
        const qsizetype before = requestCount(ActionMethod::getConnections);
        ASSERT_TRUE(waitUntil([&] {
            clock.advance(50ms);
            return requestCount(ActionMethod::getConnections) > before;
        }));
    }

    /// Clicks the chip of a chain within the row.
    void clickChip(const QString& rowKey, const QString& chain) {
        QQuickItem* row = findItem("key", rowKey);
        ASSERT_NE(row, nullptr);
        screen->clickAt(TestWindow::centreOf(*findWithin(*row, "text", chain)));
    }

    QList<TrackerInfo> items{trackerOf("1", "one.example"), trackerOf("2", "two.example", {"Proxy", "Tokyo"})};
};

TEST_F(Connections, ThePagePollsWhileShownAndKeepsItsListThroughAnUnreadableReply) {
    show("ConnectionsPage {}");
    core.awaitRequest(ActionMethod::getConnections);
    ASSERT_TRUE(waitUntil(
        [&] { return screen->settle(), screen->shows(screen->nameStartingWith("tcp://one.example/10.0.0.1:443")); }));

    core.answer(ActionMethod::getConnections, toJson(QString("{\"connections\": [{\"id\": 1")));
    awaitPoll();
    awaitPoll();
    screen->settle();
    EXPECT_TRUE(screen->shows(screen->nameStartingWith("tcp://two.example/10.0.0.1:443")));

    items.removeFirst();
    core.answer(ActionMethod::getConnections, connectionsReply(items));
    awaitPoll();
    ASSERT_TRUE(waitUntil(
        [&] { return screen->settle(), !screen->shows(screen->nameStartingWith("tcp://one.example/10.0.0.1:443")); }));

    // Hidden, it asks nothing however long it waits; shown again, it asks at once.
    window->hide();
    screen->settle();
    const qsizetype before = requestCount(ActionMethod::getConnections);
    clock.advance(10s);
    // Whatever was asked before it reaches the core before this.
    core.answer(ActionMethod::forceGc, true);
    await(read(coreControllerProvider).forceGc());
    EXPECT_EQ(requestCount(ActionMethod::getConnections), before);
    window->show();
    EXPECT_TRUE(waitUntil([&] { return requestCount(ActionMethod::getConnections) == before + 1; }));
}

TEST_F(Connections, ARefreshUpdatesRowsInPlaceAndFiltersAsTheUserTypesOrPicksAChain) {
    items.clear();
    for (int number = 0; number < 40; ++number) {
        items.append(trackerOf(QString::number(number), QString("host%1.example").arg(number), {"Proxy", "Tokyo"}));
    }
    items[39].chains = {"DIRECT"};
    core.answer(ActionMethod::getConnections, connectionsReply(items));
    show("ConnectionsPage {}");
    core.awaitRequest(ActionMethod::getConnections);
    ASSERT_TRUE(waitUntil(
        [&] { return screen->settle(), screen->shows(screen->nameStartingWith("tcp://host0.example/10.0.0.1:443")); }));

    screen->wheel(screen->nameStartingWith("tcp://host2.example/10.0.0.1:443"), -10);
    auto* list = qobject_cast<QQuickItem*>(findItem("count", 40));
    ASSERT_NE(list, nullptr);
    const double offset = list->property("contentY").toDouble();
    ASSERT_GT(offset, 100);
    QQuickItem* row = findItem("key", "20");
    ASSERT_NE(row, nullptr);

    for (TrackerInfo& item : items) {
        item.download = 4096;
    }
    core.answer(ActionMethod::getConnections, connectionsReply(items));
    awaitPoll();
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), row->property("subtitle").toString().contains("4KB"); }));
    EXPECT_EQ(findItem("key", "20"), row);
    EXPECT_EQ(list->property("contentY").toDouble(), offset);

    clickChip("20", "Tokyo");
    EXPECT_EQ(list->property("count").toInt(), 39);
    screen->click(toolkitMessages::remove() + " Tokyo");
    screen->click(messages::search());
    screen->type("HOST39");
    EXPECT_EQ(list->property("count").toInt(), 1);
    screen->type("x");
    EXPECT_TRUE(screen->shows(messages::nullTip(messages::connections())));
}

TEST_F(Connections, ClosingOneOrAllAsksTheCoreAndRefreshesAndARowOpensItsDetails) {
    show("ConnectionsPage {}");
    core.awaitRequest(ActionMethod::getConnections);
    ASSERT_TRUE(waitUntil(
        [&] { return screen->settle(), screen->shows(screen->nameStartingWith("tcp://two.example/10.0.0.1:443")); }));

    screen->click(screen->nameStartingWith("tcp://two.example/10.0.0.1:443"));
    EXPECT_TRUE(screen->shows(messages::details(messages::connection())));
    EXPECT_TRUE(screen->shows("two.example"));
    EXPECT_TRUE(screen->shows("2KB"));
    screen->press(Qt::Key_Escape);

    core.answer(ActionMethod::closeConnection, true);
    const qsizetype polls = requestCount(ActionMethod::getConnections);
    // Each row's Close is told apart as the row is, by when and by what as well as by its address.
    const QString row = screen->nameStartingWith("tcp://one.example/10.0.0.1:443");
    EXPECT_NE(row, "tcp://one.example/10.0.0.1:443");
    screen->click(toolkitMessages::close() + " " + row);
    EXPECT_EQ(jsonText(core.awaitRequest(ActionMethod::closeConnection).data), "\"1\"");
    core.awaitRequest(ActionMethod::getConnections);
    EXPECT_EQ(requestCount(ActionMethod::getConnections), polls + 1);

    screen->click(toolkitMessages::close() + " " + messages::connections());
    core.awaitRequest(ActionMethod::closeConnections);
    core.awaitRequest(ActionMethod::getConnections);
}

/// A real connection, through the real core, from a real client.
using ConnectionJourney = WatchTest;

TEST_F(ConnectionJourney, ACurlConnectionIsListedShowsItsDetailsAndEndsWhenClosed) {
    start();
    addProfile("proxies: []\nrules: ['MATCH,DIRECT']\n");
    await(read(setupActionProvider).updateRunState(true));
    // A server that takes the connection and never answers, so that it stays open until it is closed.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QProcess curl;
    curl.start("curl", {"-s", "-x", QString("http://127.0.0.1:%1").arg(config.patchClashConfig.mixedPort),
                        QString("http://127.0.0.1:%1/watch").arg(silent.serverPort())});
    ASSERT_TRUE(waitUntil([&] { return silent.hasPendingConnections(); }));

    show("ConnectionsPage {}");
    const QString title = QString("tcp://127.0.0.1:%1").arg(silent.serverPort());
    ASSERT_TRUE(waitUntil([&] {
        clock.advance(100ms);
        return screen->settle(), screen->shows(screen->nameStartingWith(title));
    }));
    screen->click(screen->nameStartingWith(title));
    EXPECT_TRUE(screen->shows(messages::details(messages::connection())));
    EXPECT_TRUE(screen->shows("DIRECT"));
    screen->press(Qt::Key_Escape);

    screen->click(toolkitMessages::close() + " " + screen->nameStartingWith(title));
    EXPECT_TRUE(waitUntil([&] { return curl.state() == QProcess::NotRunning; }));
    EXPECT_TRUE(waitUntil([&] {
        clock.advance(100ms);
        return screen->settle(), screen->shows(messages::nullTip(messages::connections()));
    }));
}

} // namespace
} // namespace veltora::test
