#include "base/files.h"
#include "platform/deep_links.h"
#include "support/testing.h"

#include <QFileOpenEvent>

namespace veltora::test {
namespace {

const QString link = "clash://install-config?url=https%3A%2F%2Fexample.test%2Fa%3Fb%3D1%26c%3D%250A";

struct DeepLinksTest : testing::Test {
    Subscription record(DeepLinks& links) {
        return links.listen([this](const QUrl& url) { heard.append(url.toEncoded()); });
    }

    TemporaryHome home;
    ManualClock clock;
    QStringList heard;
};

TEST_F(DeepLinksTest, TakesOnlyALoneArgumentOfItsSchemesAndKeepsItForTheFirstListener) {
    for (const QStringList& arguments : {QStringList{link}, {link, link}, {"--help"}, {"file:///etc/passwd"}, {}}) {
        DeepLinks links(home.paths, arguments);
        record(links).cancel();
        record(links).cancel();
    }
    EXPECT_EQ(heard, QStringList{link});
}

TEST_F(DeepLinksTest, TakesLinksThatArriveAsEvents) {
    DeepLinks links(home.paths, {});
    const Subscription listening = record(links);
    QFileOpenEvent event(QUrl("pelorin://install-config?url=a"));
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
    EXPECT_EQ(heard, QStringList{"pelorin://install-config?url=a"});
}

TEST_F(DeepLinksTest, ReachesACopyThatIsStillStartingEvenUnderAVeryLongHome) {
    home.paths.home += '/' + QString(120, 'x');
    makePrivateDirectory(home.paths.home);
    DeepLinks second(home.paths, {link});
    auto forwarding = second.forwardToRunningCopy(&clock);
    ASSERT_TRUE(waitUntil([&] { return clock.hasTimerIn(100ms); }));

    DeepLinks first(home.paths, {});
    first.acceptFromOtherCopies();
    const Subscription listening = record(first);
    clock.advance(100ms);
    await(std::move(forwarding));
    EXPECT_TRUE(waitUntil([&] { return heard == QStringList{link}; }));
}

TEST_F(DeepLinksTest, FailsWhenNobodyTakesTheLink) {
    DeepLinks second(home.paths, {link});
    auto forwarding = second.forwardToRunningCopy(&clock);
    clock.advance(3s);
    EXPECT_EQ(errorOf(std::move(forwarding)), "The running program did not take the link");
}

} // namespace
} // namespace veltora::test
