#include "platform/system_dns.h"
#include "support/testing.h"
#include "support/tools/sandbox_tools.h"

namespace veltora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SystemDns : testing::Test {
    const QString wired = "USB 10/100/1000 LAN";
    SandboxTools tools;
    SystemDnsHandler handler{tools};

    void add() { await(handler.applySystemDns(false)); }
    void restore() { await(handler.applySystemDns(true)); }
    void setWifiServers(const QStringList& servers) {
        tools.edit([&](auto& state) { state.services[1].dns = servers; });
    }
    void routeOver(const QString& device) {
        tools.edit([&](auto& state) { state.defaultDevice = device; });
    }
};

TEST_F(SystemDns, AddsTheServerAndPutsBackWhatWasThere) {
    for (const QStringList& own : {QStringList(), {"10.0.0.1", "fe80::1%en1"}, {addedDnsServer, "10.0.0.1"}}) {
        setWifiServers(own);
        add();
        add(); // Must not take its own addition for the user's.
        EXPECT_EQ(tools.service().dns, own.contains(addedDnsServer) ? own : own + QStringList{addedDnsServer});
        EXPECT_THAT(tools.service(wired).dns, IsEmpty()) << "en10 is not en1";
        restore();
        EXPECT_EQ(tools.service().dns, own);
    }
}

TEST_F(SystemDns, RestoresOnceToTheServiceThatTheServersCameFrom) {
    restore();
    EXPECT_THAT(tools.takeCommands(), IsEmpty());

    setWifiServers({"10.0.0.1"});
    add();
    routeOver("en10");
    restore();
    EXPECT_THAT(tools.service().dns, ElementsAre("10.0.0.1"));
    EXPECT_THAT(tools.service(wired).dns, IsEmpty());

    setWifiServers({"10.0.0.2"});
    restore();
    EXPECT_THAT(tools.service().dns, ElementsAre("10.0.0.2"));
}

TEST_F(SystemDns, MovesWithTheDefaultRoute) {
    add();
    routeOver("en10");
    add();
    EXPECT_THAT(tools.service().dns, IsEmpty());
    EXPECT_THAT(tools.service(wired).dns, ElementsAre(addedDnsServer));
}

TEST_F(SystemDns, ARestoreWaitsForTheChangeBeforeItAndIsRepeatedAfterAFailure) {
    auto adding = handler.applySystemDns(false);
    restore();
    await(std::move(adding));
    EXPECT_THAT(tools.service().dns, IsEmpty());

    add();
    tools.setFailing({"networksetup -setdnsservers"});
    restore();
    tools.setFailing({});
    restore();
    EXPECT_THAT(tools.service().dns, IsEmpty());
}

TEST_F(SystemDns, ChangesNothingWithoutAReadableList) {
    tools.setFailing({"networksetup -getdnsservers"});
    add();
    tools.setFailing({});
    setWifiServers({"** Error: Unable to find item in network database."});
    add();
    setWifiServers({});
    routeOver("");
    add();
    restore();
    EXPECT_THAT(tools.takeCommands().filter("-setdnsservers"), IsEmpty());
}

} // namespace
} // namespace veltora::test
