/*
 * Checks state held in a provider container: the config joined from its separate cells, the
 * masking of log lines, and the dialog that follows an update check. The first two tests work on a
 * bare container. The last starts a whole test program per case, which finds its update
 * announcement as a TXT answer from a local TLS resolver.
 */
#include "l10n/messages.h"
#include "state/actions/common_action.h"
#include "state/logs.h"
#include "state/settings.h"
#include "support/http/dns_answer.h"
#include "support/http/test_certificate.h"
#include "support/http/test_server.h"
#include "support/state/test_program.h"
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

    // This and the next write repeat the value already stored, so they must announce nothing. Just
    // the autoLaunch change after them may reach the listener, as one complete config.
    container.update(appSettingProvider, [](AppSettingProps& settings) { settings.autoRun = true; });
    container.set(excludeSSIDsProvider, {"home"});
    container.update(appSettingProvider, [](AppSettingProps& settings) { settings.autoLaunch = true; });
    stored.appSettingProps.autoLaunch = true;
    EXPECT_THAT(announced, testing::ElementsAre(stored));

    // The joined config must still read correctly once nobody listens to it.
    listening.cancel();
    EXPECT_EQ(container.read(configProvider), stored);
}

TEST(Logs, ALineOfTheCoreIsMaskedBeforeItIsKept) {
    Container container;
    appendLogEntry(container, {.payload = "dial example.com"});
    EXPECT_EQ(container.read(logsProvider).items(), QList<Log>{{.payload = "dial ***"}});
}

TEST(UpdateDialog, OffersTheDownloadAndOnlyAnAutomaticCheckCanBeToldNotToRemindAgain) {
    // Kept in a variable for the length of the test, because every lookup below goes to the TLS
    // resolver.
    const Subscription trust = trustTestCertificate();
    TestServer resolver{Tls::on};
    resolver.on("/",
                txtResolver({R"({"version": "v9.1", "body": "Fixes\n- One\n- Two", "url": "https://a.test/get"})"}));
    resolver.on("/unsafe", txtResolver({R"({"version": "v9.1", "url": "file:///bin/sh"})"}));
    // One row of input and outcome. An answer of nullopt stands for a dialog that ends without a
    // choice: nothing opens and checking stays on. An answer of false turns automatic checks off
    // just when the check was automatic; after a manual check it changes nothing.
    struct Case {
        QString announcement;
        UpdateCheck check;
        std::optional<bool> answer;
        QString cancelText;
        bool opens;
        bool keepsChecking;
    };
    const Case cases[] = {{"/", UpdateCheck::automatic, true, messages::noLongerRemind(), true, true},
                          {"/", UpdateCheck::automatic, false, messages::noLongerRemind(), false, false},
                          {"/", UpdateCheck::automatic, std::nullopt, messages::noLongerRemind(), false, true},
                          {"/", UpdateCheck::manual, false, QString(), false, true},
                          {"/unsafe", UpdateCheck::manual, true, QString(), false, true}};
    for (const auto& [announcement, check, answer, cancelText, opens, keepsChecking] : cases) {
        // A fresh program per case keeps confirmations, opened links and the autoCheckUpdate
        // setting from leaking into the next one.
        TestProgram program;
        program.installation.version = "9.0.0";
        program.installation.updateHost = "updates.test";
        program.installation.dohResolvers = {resolver.url(announcement).toString()};
        program.create();
        // The answer has to be in place before the check starts, since the check awaits the
        // dialog.
        program.user.answer = answer;
        await(program.read(commonActionProvider).checkForUpdateAndTell(check));

        ASSERT_EQ(program.user.confirmations.size(), 1);
        const Confirmation& dialog = program.user.confirmations[0];
        EXPECT_EQ(dialog.title, messages::discoverNewVersion());
        // The heading "Fixes" is dropped and the list lines stay. An announcement without a body
        // leaves the version alone.
        EXPECT_EQ(dialog.text, announcement == "/" ? "v9.1\n- One\n- Two" : "v9.1");
        // With nothing safe to open, the button is the dialog's usual one.
        EXPECT_EQ(dialog.confirmText, announcement == "/" ? messages::goDownload() : QString());
        EXPECT_EQ(dialog.cancelText, cancelText);
        // The file: link is not opened even though that case answers true.
        EXPECT_EQ(program.user.openedLinks, opens ? QList<QUrl>{QUrl("https://a.test/get")} : QList<QUrl>());
        EXPECT_EQ(program.read(appSettingProvider).autoCheckUpdate, keepsChecking);
    }
}

} // namespace
} // namespace veltora::test
