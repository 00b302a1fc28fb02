/*
 * Checks the proxy chain settings from both ends: what the user types in the sheet and what then
 * happens to the stored settings and the traffic. The first test runs local proxies and follows
 * one exit through saving, switching on and switching off, reading the address that traffic leaves
 * from after the steps. The second scripts the core's answers, so that it can refuse an apply
 * after the sheet has closed. Both read the settings back from their provider rather than from the
 * fields.
 */
#include "proxies/proxies_screens.h"
#include "proxies/proxies_test.h"
#include "state/actions/setup_action.h"
#include "state/run_state.h"
#include "state/settings.h"

namespace veltora::test {
namespace {

class ChainProxy : public ProxiesTest {
protected:
    ChainProxyProps stored() { return read(networkSettingProvider).chainProxy; }

    void fill(const QString& field, const QString& text) {
        // Everything in the field is selected first, so the typed text replaces the old content
        // instead of joining it.
        screen->click(field);
        screen->press(Qt::Key_A, Qt::ControlModifier);
        screen->type(text);
    }

    QString messageAfter(const QString& button) {
        // A message left over from an earlier step would end the wait below at once, so the list
        // is emptied before the click.
        user.messages.clear();
        screen->click(button);
        EXPECT_TRUE(waitUntil([&] { return !user.messages.isEmpty(); }));
        return user.messages.join('\n');
    }

    const QString applied = "Proxy chain configuration applied";
    const QString invalid = "Enter a valid proxy server and port";
    const QString toggle = "Enable proxy chain";
};

TEST_F(ChainProxy, ASavedExitCarriesTheTrafficWhileTheSwitchIsOn) {
    const UpstreamProxy node(UpstreamProxy::Kind::socks5, "127.0.0.2");
    const UpstreamProxy exit(UpstreamProxy::Kind::http, "127.0.0.4", "secret");
    start();
    addProfile("proxies: [" + node.node("Tokyo") +
               "]\nproxy-groups: [{name: Main, type: select, proxies: [Tokyo]}]\nrules: ['MATCH,Main']\n");
    await(read(setupActionProvider).updateRunState(true));
    open(openChainProxySettings);
    EXPECT_EQ(screen->get("Port").property("text"), "");

    screen->click("HTTP");
    fill("Server", " 127.0.0.1 ");
    fill("Port", "x" + QString::number(exit.port()));
    fill("Username", " user ");
    fill("Password", "secret");
    EXPECT_EQ(messageAfter(toggle), invalid) << "Unsaved fields do not count";
    EXPECT_EQ(messageAfter("Save"), applied);
    EXPECT_EQ(stored(), (ChainProxyProps{false, "http", "127.0.0.1", exit.port(), "user", "secret"}));
    EXPECT_EQ(exitAddress(), "127.0.0.2");

    const int ipChecks = read(checkIpNumProvider);
    EXPECT_EQ(messageAfter(toggle), applied);
    EXPECT_TRUE(screen->shows("Enabled"));
    EXPECT_EQ(exitAddress(), "127.0.0.4");
    EXPECT_GT(read(checkIpNumProvider), ipChecks);

    // 70000 is above 65535, the highest port. The save is refused, and the toggle after it still
    // works from the stored port.
    fill("Port", "70000");
    EXPECT_EQ(messageAfter("Save"), invalid);
    EXPECT_EQ(messageAfter(toggle), applied);
    EXPECT_EQ(stored().port, exit.port());
    EXPECT_EQ(exitAddress(), "127.0.0.2");

    fill("Password", " as typed ");
    EXPECT_EQ(messageAfter("Save"), applied) << "Nothing is checked while the chain is off";
    EXPECT_EQ(stored().password, " as typed ");
}

TEST_F(ChainProxy, AFailedApplyIsUndoneAndReportedEvenAfterTheSheetHasClosed) {
    const ChainProxyProps before{false, "socks5", "exit.test", 1080};
    config.networkProps.chainProxy = before;
    startWithScriptedCore();
    open(openChainProxySettings);
    EXPECT_EQ(screen->get("Server").property("text"), "exit.test");

    screen->click(toggle);
    const Action first = core.awaitRequest(ActionMethod::setupConfig);
    EXPECT_TRUE(stored().enabled);
    EXPECT_FALSE(screen->get("Save").isEnabled());
    screen->click("Close");
    ASSERT_FALSE(screen->shows("Save"));

    // This answer must stand before the first request is refused, because undoing the change sends
    // the setup again. That second refusal must not reach the user.
    core.answer(ActionMethod::setupConfig, "second refusal");
    core.reply(first, "first refusal");
    ASSERT_TRUE(waitUntil([&] { return !user.messages.isEmpty(); }));
    EXPECT_EQ(user.messages, QStringList{"first refusal"});
    EXPECT_EQ(stored(), before);
    EXPECT_GT(requestCount(ActionMethod::setupConfig), 1);
    EXPECT_EQ(requestCount(ActionMethod::closeConnections), 0);
}

} // namespace
} // namespace veltora::test
