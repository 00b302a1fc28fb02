#include "base/files.h"
#include "platform/deep_links.h"
#include "support/testing.h"

#include <QFileOpenEvent>
#include <QLocalSocket>

namespace veltora::test {
namespace {

const QString link = "clash://install-config?url=https%3A%2F%2Fexample.test%2Fa%3Fb%3D1%26c%3D%250A";

/// A link of exactly `length` characters.
QString linkOfLength(qsizetype length) {
    return link + QString(length - link.size(), 'a');
}

struct DeepLinksTest : testing::Test {
    DeepLinksTest() { makePrivateDirectory(home.paths.home); }

    Subscription record(DeepLinks& links) {
        return links.listen([this](const QUrl& url) { heard.append(url.toEncoded()); });
    }

    std::unique_ptr<QLocalSocket> connected() const {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(home.paths.socketPath("links"));
        EXPECT_TRUE(waitUntil([&] { return socket->state() == QLocalSocket::ConnectedState; }));
        return socket;
    }

    /// Moves the clock on through the pauses between the attempts.
    void forward(Task<>& forwarding) {
        while (!forwarding.isReady()) {
            ASSERT_TRUE(waitUntil([&] { return forwarding.isReady() || clock.hasTimerIn(100ms); }));
            clock.advance(100ms);
        }
    }

    TemporaryHome home;
    ManualClock clock;
    QStringList heard;
};

TEST_F(DeepLinksTest, TakesOnlyALoneArgumentOfItsSchemesAndKeepsItForTheFirstListener) {
    for (const QStringList& arguments : {QStringList{link}, {link, link}, {"--help"}, {"file:///etc/passwd"}, {}}) {
        DeepLinks links(home.paths, clock, arguments);
        record(links).cancel();
        record(links).cancel();
    }
    EXPECT_EQ(heard, QStringList{link});
}

TEST_F(DeepLinksTest, TakesLinksThatArriveAsEvents) {
    DeepLinks links(home.paths, clock, {});
    const Subscription listening = record(links);
    QFileOpenEvent event(QUrl("pelorin://install-config?url=a"));
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
    EXPECT_EQ(heard, QStringList{"pelorin://install-config?url=a"});
}

TEST_F(DeepLinksTest, RefusesALinkLongerThanAnySubscriptionAddressHoweverItComes) {
    const QString longest = linkOfLength(longestDeepLink);
    DeepLinks first(home.paths, clock, {});
    first.acceptFromOtherCopies();
    const Subscription listening = record(first);
    for (const QString& given : {linkOfLength(longestDeepLink + 1), longest}) {
        QFileOpenEvent event{QUrl(given)};
        QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
        QLocalSocket copy;
        copy.connectToServer(home.paths.socketPath("links"));
        ASSERT_TRUE(waitUntil([&] { return copy.state() == QLocalSocket::ConnectedState; }));
        copy.write((given + '\n').toUtf8());
        ASSERT_TRUE(waitUntil([&] { return copy.state() == QLocalSocket::UnconnectedState; }));
        DeepLinks asArgument(home.paths, clock, {given});
        record(asArgument).cancel();
    }
    EXPECT_EQ(heard, QStringList({longest, longest, longest}));
}

TEST_F(DeepLinksTest, TakesOneLineFromEachOfAFewConnectionsAndEndsThoseThatStaySilent) {
    DeepLinks first(home.paths, clock, {});
    first.acceptFromOtherCopies();
    const Subscription listening = record(first);
    const auto isEnded = [](QLocalSocket& socket) {
        return waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; });
    };

    const auto talker = connected();
    talker->write((link + '\n' + link + "2\n").toUtf8());
    EXPECT_TRUE(isEnded(*talker));
    EXPECT_EQ(heard, QStringList{link});

    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int count = 0; count < 9; ++count) {
        silent.push_back(connected());
    }
    EXPECT_TRUE(isEnded(*silent.back()));
    silent.pop_back();
    clock.advance(4s);
    processPendingEvents();
    EXPECT_TRUE(std::ranges::all_of(
        silent, [](const auto& socket) { return socket->state() == QLocalSocket::ConnectedState; }));
    clock.advance(1s);
    EXPECT_TRUE(std::ranges::all_of(silent, [&](const auto& socket) { return isEnded(*socket); }));

    const auto flooder = connected();
    flooder->write(QByteArray(4 * longestDeepLink, 'a'));
    EXPECT_TRUE(isEnded(*flooder));
    const auto late = connected();
    late->write((link + '\n').toUtf8());
    EXPECT_TRUE(waitUntil([&] { return heard.size() == 2; }));
}

TEST_F(DeepLinksTest, ReachesACopyThatIsStillStartingEvenUnderAVeryLongHome) {
    home.paths.home += '/' + QString(120, 'x');
    home.paths.placeSockets();
    makePrivateDirectory(home.paths.home);
    DeepLinks second(home.paths, clock, {link});
    auto forwarding = second.forwardToRunningCopy(&clock);
    ASSERT_TRUE(waitUntil([&] { return clock.hasTimerIn(100ms); }));

    DeepLinks first(home.paths, clock, {});
    first.acceptFromOtherCopies();
    const Subscription listening = record(first);
    clock.advance(100ms);
    await(std::move(forwarding));
    EXPECT_TRUE(waitUntil([&] { return heard == QStringList{link}; }));
}

TEST_F(DeepLinksTest, ACopyKnowsWhetherItsLinkWasTakenWhileOthersHoldEveryConnection) {
    DeepLinks first(home.paths, clock, {});
    first.acceptFromOtherCopies();
    const Subscription listening = record(first);
    std::vector<std::unique_ptr<QLocalSocket>> holders;
    for (int count = 0; count < 8; ++count) {
        holders.push_back(connected());
    }
    DeepLinks second(home.paths, clock, {link});
    auto lost = second.forwardToRunningCopy(&clock);
    forward(lost);
    EXPECT_EQ(errorOf(std::move(lost)), "The running program did not take the link");
    EXPECT_THAT(heard, testing::IsEmpty());

    holders.pop_back();
    DeepLinks third(home.paths, clock, {link});
    auto taken = third.forwardToRunningCopy(&clock);
    forward(taken);
    await(std::move(taken));
    EXPECT_EQ(heard, QStringList{link});
}

TEST_F(DeepLinksTest, FailsWhenNobodyTakesTheLink) {
    DeepLinks second(home.paths, clock, {link});
    auto forwarding = second.forwardToRunningCopy(&clock);
    forward(forwarding);
    EXPECT_EQ(errorOf(std::move(forwarding)), "The running program did not take the link");
}

} // namespace
} // namespace veltora::test
