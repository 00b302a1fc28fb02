/*
 * Drives the node selection dialog in a test window and checks what it shows, which node it marks
 * as chosen and what reaches the core. The tests start in one of two ways: with a running core and
 * two local proxies that carry traffic, or with a scripted core and a list of groups put straight
 * into the state. After that they press, type and tab through the screen by visible or accessible
 * name, then read the screen, the state or the core's requests. Choices are sent with a delay, so
 * a test that looks for their effect on the core first moves the test clock on.
 */
#include "core/config/chain_proxy.h"
#include "proxies/proxies_screens.h"
#include "proxies/proxies_test.h"
#include "state/actions/proxies_action.h"
#include "state/actions/setup_action.h"
#include "state/proxies/groups.h"

#include <QQmlComponent>
#include <QQmlProperty>

namespace veltora::test {
namespace {

class NodeSelection : public ProxiesTest {
protected:
    // The groups go into the state before the dialog opens, so no profile is needed. The scripted
    // core does nothing by itself: a test picks up its requests with awaitRequest and answers them
    // with reply.
    void openWith(const QList<Group>& groups) {
        startWithScriptedCore();
        container().set(groupsProvider, groups);
        open(openNodeSelection);
    }

    /// With a real core, and two nodes that carry traffic.
    void openRunning() {
        start();
        // Dead points at a free port where nothing answers, so its delay test can only fail. Main
        // and Video are select groups and Backup is a fallback group, because a second press
        // treats the two kinds differently. The test of Video relies on Main being one of its
        // members.
        addProfile(QString("proxies: [%1, %2, {name: Dead, type: socks5, server: 127.0.0.1, port: %3}]\n"
                           "proxy-groups:\n"
                           "- {name: Main, type: select, proxies: [Tokyo, Oslo, Dead]}\n"
                           "- {name: Video, type: select, proxies: [Tokyo, Main]}\n"
                           "- {name: Backup, type: fallback, proxies: [Tokyo, Oslo], url: '%4'}\n"
                           "rules: ['MATCH,Main']\n")
                       .arg(tokyo.node("Tokyo"), oslo.node("Oslo"), QString::number(freePort()), origin.url()));
        await(read(setupActionProvider).updateRunState(true));
        open(openNodeSelection);
    }

    // Reads the attached property that a screen reader would see. The name "Accessible" can only
    // be resolved through the tile's own QML context. A property that cannot be read gives an
    // invalid value, which counts as not selected.
    bool isSelected(const QString& name) {
        const QQuickItem& tile = screen->get(name);
        return QQmlProperty::read(&tile, "Accessible.selected", qmlContext(&tile)).toBool();
    }

    UpstreamProxy tokyo{UpstreamProxy::Kind::socks5, "127.0.0.2"};
    UpstreamProxy oslo{UpstreamProxy::Kind::socks5, "127.0.0.3"};
};

TEST_F(NodeSelection, TheTestFindsTheDeadNodeAndAChoiceMovesTheTraffic) {
    openRunning();
    screen->click("Delay Test");
    // The enabled button shows that the whole test is over; a timeout alone could appear while
    // other nodes are still being measured.
    ASSERT_TRUE(waitUntil([&] { return screen->shows("Timeout") && screen->get("Delay Test").isEnabled(); }));
    screen->click("Hide unavailable");
    // Main has three nodes, and hiding Dead leaves two of them.
    EXPECT_TRUE(screen->shows("2/3"));
    EXPECT_FALSE(screen->shows("Dead"));

    EXPECT_TRUE(isSelected("Tokyo"));
    screen->click("Oslo");
    EXPECT_TRUE(isSelected("Oslo"));
    EXPECT_FALSE(isSelected("Tokyo"));
    // The tile changes at once, but the traffic stays with Tokyo until the clock moves past the
    // delay.
    EXPECT_EQ(exitAddress(), "127.0.0.2");
    clock.advance(600ms);
    EXPECT_TRUE(waitUntil([&] { return exitAddress() == "127.0.0.3"; }));
}

TEST_F(NodeSelection, ASecondPressReleasesTheFixedNodeOfAnAutomaticGroupOnly) {
    openRunning();
    // Main is a select group and keeps Oslo after the second press. Backup is a fallback group,
    // where the first press fixes Oslo and the second leaves the name empty, so that the group
    // chooses by itself again.
    for (const auto& [group, afterSecondPress] : {std::pair("Main", "Oslo"), std::pair("Backup", "")}) {
        screen->click(group);
        screen->click("Oslo");
        EXPECT_EQ(read(proxyNameProvider(group)), "Oslo");
        screen->click("Oslo");
        EXPECT_EQ(read(proxyNameProvider(group)), afterSecondPress);
    }
}

TEST_F(NodeSelection, TheChainsExitHasAReadableNameAndFollowsTheChosenNode) {
    openRunning();
    // Video now leads to Main and through it to Tokyo, so the chain is tested behind a nested
    // group as well.
    read(proxiesActionProvider).selectProxyInGroup(groupOf("Video", {}), "Main");
    await(read(proxiesActionProvider).applyChainProxySettings({true, "socks5", "127.0.0.1", oslo.port()}));
    screen->settle();
    EXPECT_TRUE(isSelected("Tokyo → Chain proxy exit"));

    screen->click("Video");
    EXPECT_TRUE(isSelected("Chain proxy exit"));
    EXPECT_FALSE(isSelected("Tokyo"));
    // The exit's internal name must not leak into anything visible.
    EXPECT_FALSE(screen->visibleNames().join(' ').contains(chainExitName));
}

TEST_F(NodeSelection, ACardDescribesItsNodeAndMarksTheFixedOneUntilItIsReleased) {
    openRunning();
    screen->click("Close");
    QQmlComponent component(engine.get());
    component.setData(R"(import QtQuick; import Veltora.Proxies
        Column {
            ProxyNodeCard { width: 240; groupName: "Video"; nodeName: "Main"; nodeType: "Selector" }
            ProxyNodeCard { width: 240; groupName: "Backup"; nodeName: "Oslo"; nodeType: "Socks5" }
        })",
                      {});
    // The visual parent set below does not own the item. The pointer does, and it is declared
    // after the component, so the cards go first.
    const std::unique_ptr<QQuickItem> cards(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(cards) << qPrintable(component.errorString());
    cards->setParentItem(window->contentItem());
    // Only Tokyo gets a delay, yet the card for Main shows it, because Main currently stands for
    // Tokyo. The number shown is half the stored one, rounded: 599 / 2 = 299.5 gives 300.
    mergeDelays(container(), {{"Tokyo", origin.url(), 599}});
    screen->settle();
    EXPECT_TRUE(screen->shows("Selector(Tokyo)"));
    EXPECT_EQ(screen->get("300 ms").property("truncated"), false);

    // The first press fixes Oslo in Backup and the mark appears; the second releases it and the
    // mark goes.
    for (const bool isFixed : {true, false}) {
        screen->click("Oslo");
        EXPECT_EQ(screen->shows("fixedChoice"), isFixed);
    }
}

TEST_F(NodeSelection, TheLastChoiceOfEachGroupReachesTheCore) {
    // X is open at first, so its nodes can be pressed without choosing the group. Z balances load
    // and takes no choice: pressing d gives the message checked at the end, and no request is
    // expected for it.
    openWith({groupOf("X", {"a", "b"}), groupOf("Y", {"c"}), groupOf("Z", {"d"}, GroupType::LoadBalance)});
    for (const char* name : {"a", "b", "Z", "d", "Y", "c"}) {
        screen->click(name);
    }
    clock.advance(600ms);
    // In X both a and b were pressed, and b, the later one, is what must arrive.
    for (const auto& [group, node] : {std::pair("X", "b"), std::pair("Y", "c")}) {
        const Action request = core.awaitRequest(ActionMethod::changeProxy);
        EXPECT_EQ(fromJson<ChangeProxyParams>(parseJson(request.data.as_string().c_str())),
                  (ChangeProxyParams{group, node}));
    }
    EXPECT_EQ(user.messages, QStringList{"The current proxy group cannot be selected."});
}

TEST_F(NodeSelection, AnotherGroupClearsTheSearchAndKeepsTheOrderWhichFollowsNewResults) {
    openWith({groupOf("X", {"a", "b"}), groupOf("Y", {"slow", "fast"})});
    screen->click("Sort nodes");
    screen->click("By latency");
    screen->click("Search nodes");
    screen->type("zz");
    EXPECT_TRUE(screen->shows("No nodes match these filters"));

    screen->click("All proxy groups");
    screen->click("Y");
    EXPECT_TRUE(screen->shows("2/2"));
    EXPECT_EQ(screen->get("Search nodes").property("text"), "");
    // Without results the nodes stay in the order of the group, even though sorting by latency is
    // on.
    EXPECT_LT(screen->get("slow").x(), screen->get("fast").x());

    // 61 is less than 900, so fast moves in front. Its tile shows half of 61, rounded up to 31.
    mergeDelays(container(), {{"slow", origin.url(), 900}, {"fast", origin.url(), 61}});
    screen->settle();
    EXPECT_GT(screen->get("slow").x(), screen->get("fast").x());
    EXPECT_TRUE(screen->get("fast").isAncestorOf(&screen->get("31ms")));
    EXPECT_EQ(screen->get("31ms").property("truncated"), false);
}

TEST_F(NodeSelection, TheSheetOfAllGroupsRisesAsFarAsItsListNeedsUpTo520) {
    startWithScriptedCore();
    const auto sheetHeight = [&] {
        // The outermost of the title's frames that leaves the top of the window free.
        const QQuickItem* sheet = nullptr;
        // Walks from the title up to the root and keeps the last frame whose top lies below the
        // window's edge. Frames that fill the window start at 0 and are passed over. If none
        // qualifies, the result is -1, which fails the lower bound.
        for (const QQuickItem* item = &screen->get("All proxy groups"); item != nullptr; item = item->parentItem()) {
            if (item->mapToScene({0, 0}).y() > 0.5) {
                sheet = item;
            }
        }
        return sheet != nullptr ? sheet->height() : -1;
    };
    // A few groups take what they need, the handle and the title besides; many fill it to the top.
    const struct {
        int count;
        double lowest;
        // Three groups need at least 20 + 56 + 3 * 52 = 232. Forty would need 76 + 2080 = 2156, so
        // the limit of 520 decides.
        double highest;
    } cases[] = {{3, 20 + 56 + 3 * 52, 300}, {40, 520, 520}};
    for (const auto& [count, lowest, highest] : cases) {
        QList<Group> groups;
        for (int number = 0; number < count; ++number) {
            groups << groupOf("G" + QString::number(number), {"n" + QString::number(number)});
        }
        container().set(groupsProvider, groups);
        // The window is much taller than 520, so the sheet's own limit is measured and not the
        // window's.
        open(openNodeSelection, {420, 1000});
        screen->click("All proxy groups");
        const double height = sheetHeight();
        EXPECT_GE(height, lowest) << count;
        EXPECT_LE(height, highest) << count;
        screen.reset();
        window.reset();
    }
}

TEST_F(NodeSelection, ItWaitsForGroupsAndReturnsToTheChosenOne) {
    openWith({});
    EXPECT_TRUE(screen->shows("No available nodes. Update nodes first."));
    EXPECT_FALSE(screen->get("Delay Test").isEnabled());

    const QList<Group> both{groupOf("X", {"a"}), groupOf("Y", {"b"})};
    const auto showsAfter = [&](const QList<Group>& groups, const QString& name) {
        container().set(groupsProvider, groups);
        screen->settle();
        return screen->shows(name);
    };
    ASSERT_TRUE(showsAfter(both, "a"));
    screen->click("Y");
    // With Y gone the dialog falls back to X, but the choice of Y is remembered and holds again
    // once Y returns.
    EXPECT_TRUE(showsAfter({both.first()}, "a"));
    EXPECT_TRUE(showsAfter(both, "b"));
}

TEST_F(NodeSelection, ATestOfOneNodeChoosesNothingAndOutlivesTheDialog) {
    openWith({groupOf("X", {"a"})});
    screen->click("Delay Test a");
    clock.advance(600ms);
    // The dialog closes before the core answers, so the result has to be stored without it.
    screen->click("Close");
    core.reply(core.awaitRequest(ActionMethod::asyncTestDelay), R"({"name":"a","url":"","value":40})");
    EXPECT_TRUE(waitUntil([&] { return read(delayProvider("a", std::nullopt)) == 40; }));
    EXPECT_FALSE(screen->shows("a"));
    EXPECT_EQ(requestCount(ActionMethod::changeProxy), 0);
}

TEST_F(NodeSelection, OfThousandsOfNodesOnlyThoseInViewExistAndTheArrowsReachTheRest) {
    openWith({groupOf("X", mapped(std::views::iota(0, 5000), [](int number) { return QString("n%1").arg(number); }))});
    EXPECT_TRUE(screen->shows("5000/5000"));
    // The tiles that exist share one parent, so its children show how many were built for the 5000
    // nodes.
    EXPECT_LT(screen->get("n0").parentItem()->childItems().size(), 40);

    screen->click("n1");
    for (int row = 0; row < 15; ++row) {
        screen->press(Qt::Key_Down);
    }
    // The grid has two columns, so each press moves on by two: 1 + 15 * 2 = 31.
    EXPECT_EQ(screen->focusedName(), "n31");
}

TEST_F(NodeSelection, TheGroupStripShowsTheChosenGroupAgainOnceTheKeyboardHasWalkedPastIt) {
    QList<Group> groups;
    for (int number = 0; number < 12; ++number) {
        groups << groupOf("Group " + QString::number(number), {"n" + QString::number(number)});
    }
    openWith(groups);
    screen->click("Group 2");
    ASSERT_TRUE(screen->shows("n2"));
    // The walk scrolls the strip to its last chip on its way to the tiles.
    ASSERT_TRUE(screen->tabTo("Group 11"));
    ASSERT_TRUE(screen->tabTo("n2"));
    const QQuickItem& chip = screen->get("Group 2");
    // The chip sits in the strip's scrolled content, whose parent is the strip itself.
    const QQuickItem* strip = chip.parentItem()->parentItem();
    const QRectF shown = strip->mapRectToScene(QRectF({}, strip->size()));
    EXPECT_TRUE(shown.contains(chip.mapRectToScene(QRectF({}, chip.size()))))
        << "the chosen group at " << chip.mapToScene({}).x() << ", the strip from " << shown.left() << " to "
        << shown.right();
}

TEST_F(NodeSelection, TheFocusRingOfATileStandsApartFromTheBorderOfTheChosenOneAndWhole) {
    Group group = groupOf("X", {"a", "b"});
    group.now = "a";
    openWith({group});
    ASSERT_TRUE(isSelected("a"));
    // The first tile, in the corner of the grid, which clips.
    ASSERT_TRUE(screen->tabTo("a"));
    const QQuickItem& tile = screen->get("a");
    const auto areaOf = [](const QQuickItem& item) { return item.mapRectToScene(QRectF({}, item.size())); };
    // A depth-first search for a visible ring. It is a std::function because a lambda cannot call
    // itself by name while its type is being deduced. The class name is compared by its start,
    // since QML appends a suffix to the names of its types.
    const std::function<const QQuickItem*(const QQuickItem&)> ringIn = [&](const QQuickItem& item) {
        for (const QQuickItem* child : item.childItems()) {
            if (QString(child->metaObject()->className()).startsWith("FocusRing") && child->isVisible()) {
                return child;
            }
            if (const QQuickItem* ring = ringIn(*child)) {
                return ring;
            }
        }
        // The cast gives this return the same type as the others, which the deduced return type
        // requires.
        return static_cast<const QQuickItem*>(nullptr);
    };
    const QQuickItem* ring = ringIn(tile);
    ASSERT_NE(ring, nullptr);
    // Drawn on the tile's edge, it would be the same line as the border that marks the chosen tile.
    const QRectF ringArea = areaOf(*ring);
    // The tile grown by one pixel on each side must still fit inside the ring.
    EXPECT_TRUE(ringArea.contains(areaOf(tile).adjusted(-1, -1, 1, 1)));
    // Beside it the chosen tile's own border would read as a second line: the ring takes its place.
    EXPECT_EQ(tile.property("background").value<QQuickItem*>()->property("border").value<QObject*>()->property("color"),
              QColor(Qt::transparent));
    // An ancestor that clips would cut off whatever part of the ring lies outside it, so each one
    // that clips must contain the whole ring.
    for (const QQuickItem* item = tile.parentItem(); item != nullptr; item = item->parentItem()) {
        EXPECT_TRUE(!item->clip() || areaOf(*item).contains(ringArea)) << item->metaObject()->className();
    }
}

} // namespace
} // namespace veltora::test
