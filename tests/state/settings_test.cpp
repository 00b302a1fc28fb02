#include "state/logs.h"
#include "state/settings.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

TEST(Settings, TheCellsJoinToTheStoredConfigAndAnnounceOnlyRealChanges) {
    Config stored{.currentProfileId = 7,
                  .overrideDns = true,
                  .hotKeyActions = {{HotAction::view}},
                  .appSettingProps = {.autoRun = true},
                  .davProps = DAVProps{.uri = "u"},
                  .networkProps = {.systemProxy = false},
                  .vpnProps = {.enable = false},
                  .themeProps = {.pureBlack = true},
                  .proxiesStyleProps = {.type = ProxiesType::list},
                  .windowProps = {.width = 700},
                  .patchClashConfig = {.mixedPort = 1},
                  .excludeSSIDs = {"home"}};
    Container container(configOverrides(stored));
    QList<Config> announced;
    auto listening = container.listen(configProvider, [&](const Config& next) { announced << next; });

    container.update(appSettingProvider, [](AppSettingProps& settings) { settings.autoRun = true; });
    container.set(excludeSSIDsProvider, {"home"});
    container.update(appSettingProvider, [](AppSettingProps& settings) { settings.autoLaunch = true; });
    stored.appSettingProps.autoLaunch = true;
    EXPECT_THAT(announced, testing::ElementsAre(stored));

    listening.cancel();
    EXPECT_EQ(container.read(configProvider), stored);
}

TEST(Logs, ALineOfTheCoreIsMaskedBeforeItIsKept) {
    Container container;
    appendLogEntry(container, {.payload = "dial example.com"});
    EXPECT_EQ(container.read(logsProvider).items(), QList<Log>{{.payload = "dial ***"}});
}

} // namespace
} // namespace veltora::test
