#include "base/completer.h"
#include "platform/method_channel.h"
#include "support/platform/fake_channel_end.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

TEST(MethodChannel, CarriesCallsBothWaysLaterAndInOrder) {
    ChannelHub hub;
    FakeChannelEnd host{hub.hostEnd("a")};
    FakeChannelEnd library{hub.libraryEnd("a")};
    const FakeChannelEnd bystander{hub.hostEnd("b")};
    host.answers["second"] = 7;

    library.channel.send("first", QVariantMap{{"key", "value"}});
    auto answer = library.channel.invoke("second");
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(await(std::move(answer)), 7);
    await(host.channel.invoke("back"));

    EXPECT_EQ(host.methods(), QStringList({"first", "second"}));
    EXPECT_EQ(host.last("first").argument("key"), "value");
    EXPECT_EQ(library.methods(), QStringList{"back"});
    EXPECT_TRUE(bystander.calls.isEmpty());
}

TEST(MethodChannel, ReportsFailuresAndStopsServingWhileACallStillWaits) {
    ChannelHub hub;
    const MethodChannel library = hub.libraryEnd("a");
    const Completer<QVariant> late;
    Subscription serving = hub.hostEnd("a").serve(
        [&](const MethodCall& call) { return call.method == "wait" ? late.task() : throw Error("refused"); });

    auto waiting = library.invoke("wait");
    EXPECT_EQ(errorOf(library.invoke("other")), "refused");

    serving.cancel();
    EXPECT_THROW(await(library.invoke("wait")), NotImplementedError);
    late.complete(1);
    EXPECT_EQ(await(std::move(waiting)), 1);

    const LogRecorder log;
    library.send("unheard");
    processPendingEvents();
    EXPECT_EQ(log.text(), "");
}

} // namespace
} // namespace veltora::test
