/*
 * Takes pictures of the node picker, the node cards, the proxies page and the chain proxy
 * settings, each in the six looks that shoot goes through. The tests put their state into the
 * fixture's container, and the scenes shown afterwards draw on it. The container lasts for a whole
 * test, so the order of the steps matters: the empty pictures come before addGroups, and a style
 * set for one picture holds until another is set.
 */
#include "l10n/messages.h"
#include "proxies/proxies_screens.h"
#include "screenshots/screenshot_test.h"
#include "state/profiles/profiles.h"
#include "state/proxies/groups.h"
#include "state/settings.h"

namespace veltora::test {
namespace {

class ProxiesScreens : public ScreenshotTest {
protected:
    // Fills seven groups with the same fifteen nodes. The latencies include 0, -1 and no value at
    // all beside ordinary ones, and the names mix scripts, flags, a joined emoji and one long
    // text, so that the cards are drawn with awkward content too.
    void addGroups() {
        const QList<std::pair<QString, std::optional<int>>> nodes{{"Hong Kong 01", 84},
                                                                  {"Tokyo 02 IPLC", 132},
                                                                  {"Family 👨‍👩‍👧 05", 210},
                                                                  {"🇸🇬 Singapore Premium", 0},
                                                                  {"US Los Angeles | streaming and games, 2x", 371},
                                                                  {"London 01", -1},
                                                                  {"台湾 家宽", 1260},
                                                                  {"Frankfurt DE", std::nullopt},
                                                                  {"Seoul 03", 156},
                                                                  {"Amsterdam NL", 410},
                                                                  {"Sydney AU", 520},
                                                                  {"Toronto CA", 388},
                                                                  {"Paris FR", 402},
                                                                  {"Osaka 01", 140},
                                                                  {"DIRECT", 12}};
        // The value of now is one of the nodes above. NodeSelection tabs to that node and
        // ProxiesPage waits for it by the same text, so a new name here has to be changed there as
        // well.
        Group group{.now = "Tokyo 02 IPLC", .hidden = false};
        for (const auto& [name, latency] : nodes) {
            group.all.append({.name = name});
            // The delay goes in together with the test URL that the settings hold at this moment,
            // so a test that wants another URL has to set it before it calls addGroups.
            mergeDelays(container, {{name, container.read(appSettingProvider).testUrl, latency}});
        }
        const QStringList names{"Veltora", "Automatic", "🎬 Streaming",   "Messengers",
                                "Games",   "Work",      "Everything else"};
        // The lambda renames the one shared group and returns a copy of it, so the entries differ
        // in name only: "Veltora" and "Games" hold the same nodes and the same now.
        container.set(groupsProvider, mapped(names, [&](const QString& name) {
                          group.name = name;
                          return group;
                      }));
    }

    // The task is spawned and not awaited, so the steps of the test can go on while the opened
    // page or sheet is still on the screen.
    void open(Task<> (*opener)(const QObject*)) {
        spawn(opener(&page()));
        user->settle();
    }
};

TEST_F(ProxiesScreens, NodeSelection) {
    // The scene itself is an empty Item, since the opener brings up what the picture is about.
    // This runs before addGroups, while the test has set no groups yet.
    shoot("node-selection-empty", "Item {}", [&] { open(openNodeSelection); });
    addGroups();
    shoot("node-selection", "Item {}", [&] { open(openNodeSelection); });
    shoot("node-selection-by-keyboard", "Item {}", [&] {
        open(openNodeSelection);
        ASSERT_TRUE(user->tabTo("Tokyo 02 IPLC"));
    });
    shoot("node-selection-groups", "Item {}", [&] {
        open(openNodeSelection);
        // The text is looked up inside the lambda, which runs once in each look, so it matches the
        // language loaded for that look.
        user->click(messages::allProxyGroups());
    });
}

TEST_F(ProxiesScreens, NodeCards) {
    addGroups();
    shoot("node-cards", "NodeCardsPage {}");
}

TEST_F(ProxiesScreens, ProxiesPage) {
    // Changes both fields in one update and leaves the rest of the style as it was.
    const auto style = [&](ProxiesType type, ProxyCardType cardType) {
        container.update(proxiesStyleSettingProvider, [&](ProxiesStyleProps& props) {
            props.type = type;
            props.cardType = cardType;
        });
    };
    shoot("proxies-empty", "ProxiesPageScene {}");
    addGroups();
    // The names in unfoldSet have to match groups from addGroups. The keyboard picture looks for
    // the collapse button of "🎬 Streaming", which needs that group unfolded, and the scrolled one
    // waits for a node inside an unfolded group.
    container.set(profilesProvider,
                  {{.id = 1, .currentGroupName = "Automatic", .unfoldSet = {"Veltora", "🎬 Streaming"}}});
    container.set(currentProfileIdProvider, 1);
    // The text of each pair ends up in the file name, as in proxies-tabs-min-cramped.png.
    for (const auto& [name, cardType] :
         {std::pair("expand", ProxyCardType::expand), std::pair("shrink", ProxyCardType::shrink),
          std::pair("min", ProxyCardType::min)}) {
        style(ProxiesType::tab, cardType);
        shoot(QString("proxies-tabs-") + name, "ProxiesPageScene {}");
    }
    style(ProxiesType::list, ProxyCardType::expand);
    shoot("proxies-list", "ProxiesPageScene {}");
    shoot("proxies-list-by-keyboard", "ProxiesPageScene {}",
          [&] { ASSERT_TRUE(user->tabTo(toolkitMessages::collapse() + " 🎬 Streaming")); });
    shoot("proxies-menu", "ProxiesPageScene {}", [&] { user->click(messages::more()); });
    shoot("proxies-settings", "ProxiesPageScene {}", [&] {
        user->click(messages::more());
        user->click(messages::settings());
    });
    shoot("proxies-list-scrolled", "ProxiesPageScene {}", [&] {
        // The list comes back where the look before left it, so each look scrolls from the top.
        user->wheel("pinnedHeader", 100);
        // The unfolded groups' nodes come once the list has laid them out.
        ASSERT_TRUE(waitUntil([&] { return user->settle(), user->shows("Tokyo 02 IPLC"); }));
        // A negative count scrolls down, against the 100 that led back to the top.
        user->wheel("Tokyo 02 IPLC", -3);
    });
    style(ProxiesType::tab, ProxyCardType::expand);
    shoot("proxies-groups-sheet", "ProxiesPageScene {}", [&] {
        // A look may come without this button; its picture then shows the page as it stands.
        if (user->shows(messages::proxyGroup())) {
            user->click(messages::proxyGroup());
        }
    });
}

TEST_F(ProxiesScreens, ChainProxy) {
    container.update(networkSettingProvider, [](NetworkProps& network) {
        // The values are given by position, so they have to follow the order in which the type
        // takes them.
        network.chainProxy = {true, "socks5", "exit.example.com", 1080, "alice", "secret"};
    });
    shoot("chain-proxy", "Item {}", [&] { open(openChainProxySettings); });
}

} // namespace
} // namespace veltora::test
