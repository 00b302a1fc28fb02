#include "platform/wifi_ssid.h"
#include "support/platform/fake_channel_end.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

TEST(WifiSsid, ReadsThePermissionFromItsPositionAndAMissingAnswerByTheQuestion) {
    using enum WifiSsidPermission;
    ChannelHub hub;
    FakeChannelEnd host{hub.hostEnd(WifiSsid::channelName)};
    const WifiSsid wifi(hub);
    const struct {
        QVariant code;
        WifiSsidPermission checked, requested;
    } cases[] = {{0, granted, granted},
                 {1, denied, denied},
                 {2, permanentlyDenied, permanentlyDenied},
                 {7, permanentlyDenied, permanentlyDenied},
                 {QVariant(), permanentlyDenied, denied}};
    for (const auto& [code, checked, requested] : cases) {
        host.answers = {{"checkPermission", code}, {"requestPermission", code}};
        EXPECT_EQ(await(wifi.checkWifiPermission()), checked) << code.toString().toStdString();
        EXPECT_EQ(await(wifi.requestWifiPermission()), requested) << code.toString().toStdString();
    }
}

} // namespace
} // namespace veltora::test
