#include "platform/network_monitor.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

NetworkInterface named(const QString& name, const QStringList& addresses = {},
                       QNetworkInterface::InterfaceType type = QNetworkInterface::Ethernet) {
    NetworkInterface interface{.name = name, .type = type};
    for (const QString& address : addresses) {
        interface.addresses.append(QHostAddress(address));
    }
    return interface;
}

TEST(LocalIp, PrefersAPrimaryNameThenIpv4ThenTheListedOrder) {
    const auto bridge = named("bridge0", {"10.0.0.1"});
    EXPECT_EQ(localIpOf({bridge, named("en0", {"fd00::2", "192.168.1.2"})}), "192.168.1.2");
    EXPECT_EQ(localIpOf({bridge, named("My Wi-Fi", {"fd00::2"})}), "fd00::2");
    EXPECT_EQ(localIpOf({named("en1", {"fd00::3"}), bridge, named("eth01", {"10.0.0.9"})}), "10.0.0.1");
    EXPECT_EQ(localIpOf({named("wlan0"), bridge}), "10.0.0.1");
    EXPECT_EQ(localIpOf({named("wlan0")}), "");
}

TEST(ConnectionKinds, ListsEachKindOnceInAFixedOrder) {
    using enum ConnectionKind;
    EXPECT_EQ(connectionKindsOf({}), QList{none});
    EXPECT_EQ(connectionKindsOf({named("utun4", {}, QNetworkInterface::Unknown), named("en5"), named("en6"),
                                 named("en0", {}, QNetworkInterface::Wifi)}),
              QList({wifi, ethernet, vpn}));
    EXPECT_EQ(connectionKindsOf({named("veltora", {}, QNetworkInterface::Virtual), named("wwan0"), named("bnep0"),
                                 named("can0", {}, QNetworkInterface::CanBus)}),
              QList({bluetooth, mobile, vpn, other}));
}

TEST(NetworkMonitor, ReportsThePresentStateLaterAndOnlyWhileWatched) {
    const auto monitor = makeNetworkMonitor();
    monitor->watchConnectivity([](const auto&) { ADD_FAILURE() << "A dropped watch reported"; }).cancel();
    QList<ConnectionKind> reported;
    const Subscription watch = monitor->watchConnectivity([&](const auto& kinds) { reported = kinds; });
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_TRUE(waitUntil([&] { return !reported.isEmpty(); }));
    EXPECT_FALSE(QHostAddress(await(monitor->lookupLocalIp())).isLoopback());
}

} // namespace
} // namespace veltora::test
