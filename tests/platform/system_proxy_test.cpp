#include "platform/proxy_environment.h"
#include "platform/system_proxy.h"
#include "support/testing.h"
#include "support/tools/sandbox_tools.h"

namespace veltora::test {
namespace {

using sandbox::ProxySetting;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

struct SystemProxy : testing::Test {
    SandboxTools tools;
    SystemProxyUpdateQueue queue{tools};

    Task<bool> turnOn(int port = 7890) { return queue.queueSystemProxyUpdate({}, true, port); }
    Task<bool> turnOff() { return queue.queueSystemProxyUpdate({}, false, 7890); }

    bool isAnyOn() const {
        return std::ranges::any_of(tools.state().services, [](const auto& service) {
            return service.web.enabled || service.secureWeb.enabled || service.socks.enabled;
        });
    }
};

TEST_F(SystemProxy, SetsAndClearsEveryEnabledService) {
    tools.edit([](auto& state) { state.services[1].autoProxy = true; });
    const QStringList bypass{"*.local", "two words; $(id)"};
    EXPECT_TRUE(await(queue.queueSystemProxyUpdate(bypass, true, 7890)));

    const ProxySetting on{.enabled = true, .server = "127.0.0.1", .port = 7890};
    for (const auto& service : {tools.service(), tools.service("USB 10/100/1000 LAN")}) {
        EXPECT_THAT((QList{service.web, service.secureWeb, service.socks}), Each(on));
        EXPECT_EQ(service.bypass, bypass);
    }
    EXPECT_TRUE(tools.service().autoProxy);
    EXPECT_THAT(tools.takeCommands(), Each(Not(HasText("Thunderbolt"))));

    EXPECT_TRUE(await(turnOff()));
    EXPECT_FALSE(isAnyOn());
    EXPECT_FALSE(tools.service().autoProxy);
    EXPECT_THAT(tools.service().bypass, IsEmpty());
}

TEST_F(SystemProxy, EqualRequestsRunOnceUnlessTheyFailed) {
    tools.setFailing({"networksetup -setsecurewebproxy "});
    EXPECT_FALSE(await(turnOn()));
    EXPECT_THAT(tools.takeCommands().last(), HasText("-setsecurewebproxy USB"));

    tools.setFailing({});
    auto first = turnOn();
    EXPECT_TRUE(await(turnOn()));
    EXPECT_TRUE(await(std::move(first)));
    EXPECT_TRUE(await(turnOn()));
    const QStringList commands = tools.takeCommands();
    EXPECT_EQ(commands.size(), 1 + 14);
    EXPECT_EQ(commands.last(), "networksetup -setproxybypassdomains Wi-Fi Empty");
}

TEST_F(SystemProxy, UpdatesRunInTurn) {
    spawn(turnOn());
    EXPECT_TRUE(await(turnOff()));
    EXPECT_FALSE(isAnyOn());
    EXPECT_EQ(tools.takeCommands().lastIndexOf("networksetup -listallnetworkservices"), 15);
}

TEST_F(SystemProxy, OffGoesOnAfterAFailure) {
    ASSERT_TRUE(await(turnOn()));
    tools.setFailing({"networksetup -setautoproxystate"});
    EXPECT_FALSE(await(turnOff()));
    EXPECT_FALSE(isAnyOn());
}

TEST_F(SystemProxy, AFailedListingOrAMissingToolIsAFailure) {
    tools.setFailing({"networksetup -listallnetworkservices"});
    EXPECT_FALSE(await(turnOn()));
    EXPECT_FALSE(await(turnOff()));

    SystemTools missing("/nonexistent");
    SystemProxyHandler handler(missing);
    EXPECT_FALSE(await(handler.disableSystemProxy()));
}

TEST_F(SystemProxy, TheFinalOffIsTheLastWord) {
    spawn(turnOn(1));
    auto queued = turnOn(2);
    ASSERT_TRUE(waitUntil([&] { return isAnyOn(); }));

    auto off = queue.turnOffForGood();
    EXPECT_FALSE(await(turnOn(3)));
    EXPECT_FALSE(await(std::move(queued)));
    EXPECT_TRUE(await(std::move(off)));
    EXPECT_FALSE(isAnyOn());
    // The exit has little time, so the update that was under way is cut short.
    EXPECT_EQ(tools.service().web.port, 0);
}

TEST(ProxyEnvironment, SpeaksEachShell) {
    const auto command = [](ProxyEnvironmentType type) { return buildProxyEnvCommand(7, type); };
    EXPECT_THAT(
        mapped(valuesOf<ProxyEnvironmentType>(), command),
        testing::ElementsAre(
            "export https_proxy=http://127.0.0.1:7 http_proxy=http://127.0.0.1:7 all_proxy=socks5://127.0.0.1:7",
            "set -x http_proxy http://127.0.0.1:7; set -x https_proxy http://127.0.0.1:7",
            R"(load-env { http_proxy: "http://127.0.0.1:7", https_proxy: "http://127.0.0.1:7" })",
            "set http_proxy=http://127.0.0.1:7\r\nset https_proxy=http://127.0.0.1:7",
            R"($env:HTTP_PROXY="http://127.0.0.1:7"; $env:HTTPS_PROXY="http://127.0.0.1:7")"));
}

} // namespace
} // namespace veltora::test
