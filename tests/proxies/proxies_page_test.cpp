/*
 * Checks the proxies page in its tab and list layouts, from the arithmetic of pinned headers up to
 * clicks, keys and scrolling in a window. The page tests put groups, a profile and style settings
 * into the container, build the page with show(), and compare what is on screen with what has been
 * stored. The list tests reuse that fixture with the list layout switched on and groups unfolded
 * through the profile. Helpers that use the screen need show() to have run first. Where the page
 * reacts later, the tests settle or poll before they look.
 */
#include "l10n/messages.h"
#include "proxies/page/proxies_geometry.h"
#include "proxies/proxies_test.h"
#include "state/actions/proxies_action.h"
#include "state/navigation.h"
#include "state/page_state.h"
#include "state/profiles/profiles.h"
#include "state/proxies/groups.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "support/kit/assistive_technology.h"
#include "support/kit/kit_test.h"

#include <QAccessible>
#include <QQmlProperty>

namespace veltora::test {
namespace {

// Each state is an offset and the index of the pinned header. With a height of 50 the cases fit an
// offset of position + 58 - next header, and never below 0: at 242 that is 242 + 58 - 300 = 0, at
// 250 it is 8 and at 299 it is 57. Above the first header the index is -1, and -10 gives 48.
TEST(ProxiesGeometry, ThePinnedHeaderIsTheLastOneAboveAndTheNextPushesItUp) {
    const QList<double> offsets{0, 300, 700};
    const struct {
        double position;
        ProxiesListHeaderSelectorState state;
    } cases[] = {
        {0, {0, 0}},   {200, {0, 0}}, {242, {0, 0}}, {250, {8, 0}},  {299, {57, 0}},
        {300, {0, 1}}, {650, {8, 1}}, {700, {0, 2}}, {5000, {0, 2}}, {-10, {48, -1}},
    };
    for (const auto& [position, state] : cases) {
        EXPECT_EQ(computeHeaderState(offsets, position, 50), state) << position;
    }
    // Without headers nothing is pinned, whatever the position.
    EXPECT_EQ(computeHeaderState({}, 100, 50), (ProxiesListHeaderSelectorState{0, -1}));
}

// The view covers 1000 to 1400. A header at 1100 to 1150 fits, so the position stays; one at 1380
// ends at 1430, so the view moves to 1054, which leaves 24 below it. A header above or cut by the
// upper edge goes exactly to the top.
TEST(ProxiesGeometry, AHeaderIsRevealedAtTheNearerEdgeAndTheRowOfANodeLiesBelowItsPredecessors) {
    const ScrollState scroll{.position = 1000, .viewportHeight = 400, .maximum = 3000};
    const struct {
        double top;
        double expected;
    } cases[] = {
        {1100, 1000},                 // in view already
        {1380, 1380 + 50 - 400 + 24}, // near the lower edge
        {2000, 2000 + 50 - 400 + 24}, // below the view
        {900, 900},                   // above the view
        {980, 980},                   // cut by the upper edge
    };
    for (const auto& [top, expected] : cases) {
        EXPECT_EQ(revealTarget(top, top + 50, scroll), expected) << top;
    }
    // The lower edge would ask for 3050 - 400 + 24 = 2674, but the list cannot scroll beyond its
    // maximum of 2600.
    EXPECT_EQ(revealTarget(3000, 3050, {2500, 400, 2600}), 2600);

    // In two columns, index 6 is in row 3, and 8 + 3 * 108 = 332 with cards of 100 and gaps of 8.
    // Index 1 is still in row 0, so only the first 8 remains.
    EXPECT_EQ(selectedRowOffset(6, 2, 100) + 16, 332);
    EXPECT_EQ(selectedRowOffset(1, 2, 100) + 16, 8);
}

class ProxiesPage : public ProxiesTest {
protected:
    // The profile is saved before it is made current, and profile() relies on there being a
    // current one. Its stored group is the second, so a page that merely opened at the first tab
    // would be noticed.
    void SetUp() override {
        startWithScriptedCore();
        await(saveProfile(container(), {.id = 7, .label = "Work", .currentGroupName = "Video"}));
        container().set(currentProfileIdProvider, 7);
        container().set(groupsProvider, {groupOf("Main", {"Tokyo", "Oslo"}), groupOf("Video", {"Seoul", "Paris"}),
                                         groupOf("Games", {"Osaka"}, GroupType::URLTest)});
    }

    // State set before this call is what the page finds when it is built; state set later tests
    // how it reacts.
    void show(QSize size = {900, 700}) {
        engine = std::make_unique<KitEngine>(container(), windowInterface);
        window = makeKitWindow(*engine, "import Veltora.Proxies", "ProxiesPage {}", size, home.root.path());
        screen = std::make_unique<TestWindow>(*window);
        screen->activate();
    }

    void setStyle(const std::function<void(ProxiesStyleProps&)>& edit) {
        container().update(proxiesStyleSettingProvider, edit);
        screen->settle();
    }

    Profile profile() { return read(currentProfileProvider).value(); }

    /// Whether the item lies within the window, as a user sees it, and not only exists.
    bool isInView(const QString& name) {
        // The item must lie wholly inside the window and below the top 56 pixels, which the page
        // header takes. The sideways limits matter for tabs, where a node of a neighbouring group
        // may exist beyond the edge.
        const QQuickItem* item = screen->find(name);
        if (item == nullptr) {
            return false;
        }
        const QRectF area = item->mapRectToScene(item->boundingRect());
        return area.top() >= 56 && area.bottom() <= window->height() && area.left() >= 0 &&
               area.right() <= window->width();
    }

    // The text goes to whatever has the focus, so the press on the button must have opened the
    // field.
    void search(const QString& text) {
        screen->click(messages::search());
        screen->type(text);
    }
};

TEST_F(ProxiesPage, TheTabsOpenAtTheStoredGroupAndTheListTakesTheirPlaceAtOnce) {
    show();
    EXPECT_TRUE(isInView("Seoul"));
    EXPECT_FALSE(isInView("Tokyo"));
    EXPECT_TRUE(screen->shows(messages::delayTest()));
    EXPECT_TRUE(screen->shows(messages::selected()));

    // The list offers these two actions under names that include the group, so the bare names
    // vanish. No group is unfolded in the profile, so the headers show without nodes.
    setStyle([](ProxiesStyleProps& style) { style.type = ProxiesType::list; });
    EXPECT_FALSE(screen->shows(messages::delayTest()));
    EXPECT_FALSE(screen->shows(messages::selected()));
    EXPECT_TRUE(screen->shows("Main") && screen->shows("Video") && screen->shows("Games"));
    EXPECT_FALSE(screen->shows("Seoul"));

    setStyle([](ProxiesStyleProps& style) { style.type = ProxiesType::tab; });
    EXPECT_TRUE(screen->shows(messages::delayTest()));
    EXPECT_TRUE(screen->shows("Seoul"));
}

TEST_F(ProxiesPage, TheTabOnShowBecomesTheStoredGroupOnceTheFrameIsDone) {
    // No group has this name, so the page has to fall back to the first tab and then store that
    // one in its place.
    editCurrentProfile(container(), [](Profile& edited) { edited.currentGroupName = "Gone"; });
    waitForApplies();
    show();
    EXPECT_TRUE(isInView("Tokyo"));
    EXPECT_TRUE(waitUntil([&] { return profile().currentGroupName == "Main"; }));

    screen->click("Games");
    EXPECT_TRUE(isInView("Osaka"));
    EXPECT_TRUE(waitUntil([&] { return profile().currentGroupName == "Games"; }));

    // Stored elsewhere, the group waits for the tabs to change before it is shown.
    editCurrentProfile(container(), [](Profile& edited) { edited.currentGroupName = "Video"; });
    screen->settle();
    EXPECT_TRUE(isInView("Osaka"));

    // A search that hides the group on show turns to the first tab left, and stores that.
    search("tok");
    // Only Tokyo matches "tok", whatever the case of its letters, so Main is the one tab left.
    EXPECT_FALSE(screen->shows("Games"));
    EXPECT_TRUE(waitUntil([&] { return profile().currentGroupName == "Main"; }));
    EXPECT_TRUE(isInView("Tokyo"));
}

TEST_F(ProxiesPage, TheChipOfTheGroupOnShowIsScrolledIntoTheStrip) {
    QList<Group> groups = read(groupsProvider);
    for (int index = 0; index < 12; ++index) {
        groups << groupOf(QString("Region %1").arg(index), {QString("Node %1").arg(index)});
    }
    container().set(groupsProvider, groups);
    editCurrentProfile(container(), [](Profile& edited) { edited.currentGroupName = "Region 11"; });
    waitForApplies();
    // Fifteen groups in a window 380 wide cannot all have their chips in sight, so the strip has
    // to scroll.
    show({380, 600});
    // The pages of the groups go by the same names as their chips.
    const auto chipOf = [&](const QString& name) {
        // The lambda calls itself through this variable, which it captures by reference, hence a
        // std::function with a named type.
        std::function<const QQuickItem*(const QQuickItem*)> search = [&](const QQuickItem* item) -> const QQuickItem* {
            // The engine appends a suffix to the class name of a QML type, so only the beginning
            // is compared.
            if (QString(item->metaObject()->className()).startsWith("GroupChip") && item->property("text") == name) {
                return item;
            }
            for (const QQuickItem* child : item->childItems()) {
                if (const QQuickItem* found = search(child)) {
                    return found;
                }
            }
            return nullptr;
        };
        return search(window->contentItem());
    };
    const auto isChipInStrip = [&](const QString& name) {
        const QQuickItem* chip = chipOf(name);
        // A chip that is not found gets a left edge of -1, which fails the check below instead of
        // dereferencing null.
        const QRectF area = chip != nullptr ? chip->mapRectToScene(chip->boundingRect()) : QRectF(-1, 0, 0, 0);
        return area.left() >= 16 && area.right() <= window->width() - 40;
    };
    EXPECT_TRUE(isInView("Node 11"));
    EXPECT_TRUE(isChipInStrip("Region 11")) << "A stored group far along the strip is in sight when the page opens";

    screen->click(messages::proxyGroup());
    screen->click("Main");
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), isInView("Tokyo"); }));
    EXPECT_TRUE(isChipInStrip("Main"));
}

TEST_F(ProxiesPage, TheSheetOfGroupsJumpsToOneAndAPressChoosesTheNode) {
    QList<Group> groups = read(groupsProvider);
    groups << groupOf("Everything else", {"Lima"}) << groupOf("Streaming", {"Quito"});
    container().set(groupsProvider, groups);
    show({380, 400});
    ASSERT_TRUE(screen->shows(messages::proxyGroup()));
    screen->click(messages::proxyGroup());
    screen->click("Games");
    EXPECT_TRUE(isInView("Osaka"));
    EXPECT_EQ(profile().currentGroupName, "Games");

    screen->click("Osaka");
    // The choice must reach both the state that the page reads and the profile, where it is kept
    // per group.
    EXPECT_EQ(read(proxyNameProvider("Games")), "Osaka");
    EXPECT_EQ(profile().selectedMap.find("Games"), "Osaka");
}

TEST_F(ProxiesPage, ASearchFiltersTheGroupsAndIsClearedWhenTheUserGoesElsewhere) {
    // The page has to count as the current one first, or switching to the dashboard would not be a
    // departure from it.
    container().set(currentPageLabelProvider, PageLabel::proxies);
    show();
    // Of all the nodes only Osaka contains "sa", so Main and Video drop out together with their
    // nodes.
    search("sa");
    EXPECT_EQ(read(queryProvider(QueryTag::proxies)), "sa");
    EXPECT_FALSE(screen->shows("Main"));
    EXPECT_TRUE(screen->shows("Osaka"));

    container().set(currentPageLabelProvider, PageLabel::dashboard);
    screen->settle();
    EXPECT_EQ(read(queryProvider(QueryTag::proxies)), "");
    container().set(currentPageLabelProvider, PageLabel::proxies);
    screen->settle();
    EXPECT_TRUE(screen->shows("Main"));
    // The field has closed: its button offers a new search.
    EXPECT_TRUE(screen->shows(messages::search()));
}

TEST_F(ProxiesPage, TheMenuOffersProvidersOnceTheCoreReportsOne) {
    show();
    screen->click(messages::more());
    EXPECT_TRUE(screen->shows(messages::settings()));
    EXPECT_FALSE(screen->shows(messages::providers()));
    // The menu is closed and opened again, so that the second look is at a menu built with the
    // provider known.
    screen->press(Qt::Key_Escape);

    container().set(providersProvider, {ExternalProvider{.name = "Remote"}});
    screen->settle();
    screen->click(messages::more());
    EXPECT_TRUE(screen->shows(messages::providers()));
}

TEST_F(ProxiesPage, TheViewSettingsAreStoredAndShownAndTheIconStyleBelongsToTheList) {
    show();
    screen->click(messages::more());
    screen->click(messages::settings());
    EXPECT_FALSE(screen->shows(messages::iconStyle()));
    const auto isChosen = [&](const QString& name) {
        const QQuickItem& card = screen->get(name);
        // Accessible is an attached property, so its name resolves only with the QML context of
        // the card.
        return QQmlProperty::read(&card, "Accessible.selected", qmlContext(&card)).toBool();
    };
    // A card is named by its row too, as several rows offer the same word.
    const QString standardLayout = messages::choiceOfSetting(messages::standard(), messages::layout());
    EXPECT_TRUE(isChosen(standardLayout));

    screen->click(messages::choiceOfSetting(messages::list(), messages::style()));
    EXPECT_EQ(read(proxiesStyleSettingProvider).type, ProxiesType::list);
    EXPECT_TRUE(screen->shows(messages::iconStyle()));
    EXPECT_TRUE(screen->shows(messages::choiceOfSetting(messages::standard(), messages::iconStyle())));
    EXPECT_TRUE(screen->shows(messages::choiceOfSetting(messages::none(), messages::iconStyle())));
    screen->click(messages::choiceOfSetting(messages::shrink(), messages::size()));
    screen->click(messages::choiceOfSetting(messages::tight(), messages::layout()));
    const ProxiesStyleProps chosen = read(proxiesStyleSettingProvider);
    EXPECT_EQ(chosen.cardType, ProxyCardType::shrink);
    EXPECT_EQ(chosen.layout, ProxiesLayout::tight);
    EXPECT_FALSE(isChosen(standardLayout));

    // Hiding the row must not touch the stored icon style, which stays at its standard value.
    screen->click(messages::choiceOfSetting(messages::tab(), messages::style()));
    EXPECT_FALSE(screen->shows(messages::iconStyle()));
    EXPECT_EQ(read(proxiesStyleSettingProvider).iconStyle, ProxiesIconStyle::standard);
}

TEST_F(ProxiesPage, EachCardTypeGetsTheHeightThatItsContentTakes) {
    show();
    for (const ProxyCardType type : {ProxyCardType::expand, ProxyCardType::shrink, ProxyCardType::min}) {
        setStyle([&](ProxiesStyleProps& style) { style.cardType = type; });
        // The name belongs to an item inside the card, so the card is its parent. It is looked up
        // in each round, as a change of style may rebuild it. Equal heights mean that the height
        // given to the card neither cuts its content nor leaves a gap.
        const QQuickItem& card = *screen->get("Seoul").parentItem();
        EXPECT_EQ(card.height(), card.implicitHeight()) << nameOf(type).toStdString();
    }
}

TEST_F(ProxiesPage, WithoutGroupsBothLayoutsSayThatThereAreNone) {
    show();
    for (const ProxiesType type : {ProxiesType::tab, ProxiesType::list}) {
        setStyle([&](ProxiesStyleProps& style) { style.type = type; });
        search("zz");
        EXPECT_TRUE(screen->shows(messages::nullTip(messages::proxies())));
        EXPECT_FALSE(screen->shows("Main"));
        // Clearing ends the search, so that the next round can start its own from the button.
        screen->click(toolkitMessages::clear());
    }
}

// Counts from 0: numbered("m", 3) gives m0, m1 and m2, so the last of n names ends in n - 1.
QStringList numbered(const QString& prefix, int count) {
    return mapped(std::views::iota(0, count), [&](int number) { return prefix + QString::number(number); });
}

class ProxiesList : public ProxiesPage {
protected:
    void SetUp() override {
        ProxiesPage::SetUp();
        // The container is updated directly because setStyle() would settle a screen that does not
        // exist before show().
        container().update(proxiesStyleSettingProvider, [](ProxiesStyleProps& style) {
            style.type = ProxiesType::list;
            style.layout = ProxiesLayout::loose;
        });
    }

    // Replaces the whole set, so groups left out are folded. Waiting for the applies lets a
    // following show() start from the finished edit.
    void unfold(const QStringList& groups) {
        editCurrentProfile(container(), [&](Profile& edited) { edited.unfoldSet = OrderedSet<QString>(groups); });
        waitForApplies();
    }

    /// The header drawn at the top of the list, over the one that scrolls.
    QString pinnedGroup() {
        const QQuickItem* pinned = screen->find("pinnedHeader");
        // An empty name means that no header is pinned, which no group can be mistaken for.
        return pinned == nullptr ? QString() : pinned->property("groupName").toString();
    }
};

TEST_F(ProxiesList, AHeaderFoldsItsNodesAndTheFoldingIsStoredWithTheProfile) {
    show();
    EXPECT_FALSE(screen->shows("Seoul"));
    const auto isExpanded = [&](const QString& name) {
        // Expanded and collapsed are separate flags of the interface, so both are checked for
        // contradicting each other. The button is renamed from expand to collapse as it is used,
        // so callers have to pass the name that applies at that moment.
        const QAccessible::State state = QAccessible::queryAccessibleInterface(&screen->get(name))->state();
        EXPECT_TRUE(state.expandable) << name.toStdString();
        return state.expanded && !state.collapsed;
    };
    EXPECT_FALSE(isExpanded(toolkitMessages::expand() + " Video"));
    screen->click(toolkitMessages::expand() + " Video");
    EXPECT_TRUE(screen->shows("Seoul"));
    EXPECT_TRUE(profile().unfoldSet.contains("Video"));
    EXPECT_TRUE(isExpanded(toolkitMessages::collapse() + " Video"));

    // Pressing the header itself folds the group too, not just its button.
    screen->click("Video");
    EXPECT_FALSE(screen->shows("Seoul"));
    EXPECT_FALSE(profile().unfoldSet.contains("Video"));
}

TEST_F(ProxiesList, TheHeaderOfTheGroupInViewStaysAtTheTopAndTheNodeInUseIsFoundAmongThoseShown) {
    container().set(groupsProvider, {groupOf("Main", numbered("m", 200)), groupOf("Video", numbered("v", 60)),
                                     groupOf("Games", numbered("g", 60))});
    // The group is read back from the container, so the groups have to be set before the
    // selection.
    read(proxiesActionProvider).selectProxyInGroup(read(groupsProvider)[0], "m140");
    unfold({"Main", "Video", "Games"});
    show();
    EXPECT_EQ(pinnedGroup(), "Main");
    EXPECT_FALSE(isInView("m140"));

    // The search leaves m1, m10..m19 and m100..m199 of the first group: the node is in row 27 of the shown ones.
    search("m1");
    // Among the filtered nodes 51 come before m140: m1, the ten from m10 and the forty from m100.
    // In the full group it is 140, so a position counted there would scroll far past it.
    screen->click(messages::selected() + " Main");
    EXPECT_TRUE(isInView("m140"));
    EXPECT_EQ(pinnedGroup(), "Main");

    screen->click(toolkitMessages::clear());
    for (const QString& group : {"Video", "Games"}) {
        // Each drag moves the list up by at most 300 pixels. The limit of 100 turns ends the loop
        // if the header never changes, and the expectation after it then reports the failure.
        for (int turns = 0; turns < 100 && pinnedGroup() != group; ++turns) {
            screen->drag({450, 600}, {450, 300});
        }
        EXPECT_EQ(pinnedGroup(), group);
        // The pinned header covers the real one exactly while the next is still far.
        EXPECT_LT(screen->get("pinnedHeader").y(), 0.5);
    }
}

TEST_F(ProxiesList, ThePinnedHeaderNeverCoversThePageHeaderWhereverTheListIsScrolled) {
    container().set(groupsProvider, {groupOf("Main", numbered("m", 120)), groupOf("Video", numbered("v", 30)),
                                     groupOf("Games", numbered("g", 3))});
    unfold({"Main", "Video", "Games"});
    show();
    const auto pageHeader = [&] { return window->grabWindow().copy(0, 0, window->width(), 56); };
    // Taken before any scrolling, as the picture that each later step must match pixel for pixel.
    const QImage before = pageHeader();
    // In short steps, so that every push of one header by the next is passed through, down to the end of the list.
    QQuickItem* rows = &screen->get("pinnedHeader");
    // The pinned header is drawn over the list and not inside it, so the search goes up from it
    // and looks among the siblings at each level for the list view.
    while (rows != nullptr && !rows->inherits("QQuickListView")) {
        const QList<QQuickItem*> siblings = rows->parentItem()->childItems();
        const auto list =
            std::ranges::find_if(siblings, [](QQuickItem* item) { return item->inherits("QQuickListView"); });
        rows = list != siblings.end() ? *list : rows->parentItem();
    }
    ASSERT_NE(rows, nullptr);
    // Setting contentY moves the list without a flick, so each step stands still when the picture
    // is taken. The 2000 turns allow 24000 pixels, and the check after the loop fails if the end
    // was not reached within them.
    for (int turns = 0; turns < 2000 && !rows->property("atYEnd").toBool(); ++turns) {
        rows->setProperty("contentY", rows->property("contentY").toDouble() + 12);
        screen->settle();
        ASSERT_EQ(pageHeader(), before) << "after " << turns + 1 << " steps, under " << pinnedGroup().toStdString();
    }
    EXPECT_TRUE(rows->property("atYEnd").toBool());
}

TEST_F(ProxiesList, EveryStopOfAGroupHeaderShowsItsRingUncoveredAndIsReachedOnce) {
    unfold({"Main", "Video", "Games"});
    show();
    const auto rectOf = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    QStringList walked;
    // The walk ends when its first name comes round again, which leaves that name in the record
    // twice. The first stop must therefore lie outside the group headers, since each of their
    // twelve stops is expected exactly once. The limit of 40 ends a walk that never returns.
    for (int stop = 0; stop < 40 && (walked.isEmpty() || walked.count(walked.first()) < 2); ++stop) {
        screen->press(Qt::Key_Tab);
        const QQuickItem* focused = window->activeFocusItem();
        walked << screen->focusedName();
        EXPECT_TRUE(focused->property("visualFocus").toBool()) << walked.last().toStdString();
        // The copy of the header pinned at the top must not lie over the focus.
        const QQuickItem* pinned = screen->find("pinnedHeader");
        // Focus within the pinned header itself is fine; only a focused item elsewhere could be
        // covered by it.
        EXPECT_FALSE(pinned != nullptr && !pinned->isAncestorOf(focused) && rectOf(pinned).intersects(rectOf(focused)))
            << walked.join(" > ").toStdString();
    }
    for (const QString& group : {"Main", "Video", "Games"}) {
        for (const QString& stop : {group, messages::selected() + " " + group, messages::delayTest() + " " + group,
                                    toolkitMessages::collapse() + " " + group}) {
            EXPECT_EQ(walked.count(stop), 1) << stop.toStdString() << ": " << walked.join(" > ").toStdString();
        }
    }
}

TEST_F(ProxiesList, FoldingTheGroupOfThePinnedHeaderJumpsBackToItsHeader) {
    // Video is as long as Main on purpose: once Main is folded, the old scroll position still
    // exists, somewhere among the nodes of Video. A list that kept its position would therefore
    // stop there and not at the header.
    container().set(groupsProvider, {groupOf("Main", numbered("m", 200)), groupOf("Video", numbered("v", 200))});
    read(proxiesActionProvider).selectProxyInGroup(read(groupsProvider)[0], "m150");
    unfold({"Main", "Video"});
    show();
    screen->click(messages::selected() + " Main");
    ASSERT_TRUE(isInView("m150"));
    ASSERT_EQ(pinnedGroup(), "Main");

    screen->click(toolkitMessages::collapse() + " Main");
    EXPECT_FALSE(profile().unfoldSet.contains("Main"));
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), isInView("v0"); }))
        << "The list stands at the folded header, not somewhere among the next group's nodes";
    EXPECT_TRUE(isInView(toolkitMessages::expand() + " Main"));
}

TEST_F(ProxiesList, AssistiveTechnologyHearsTheHeaderAtTheTopOnceWhetherOrNotItsCopyIsPinnedOverIt) {
    container().set(groupsProvider, {groupOf("Main", numbered("m", 40)), groupOf("Video", numbered("v", 40))});
    unfold({"Main", "Video"});
    show();
    const AssistiveTechnology technology;
    // Every interface that a reader finds of each name, out of sight or not.
    const auto heard = [&](const QString& name) {
        int count = 0;
        // Walks the whole accessible tree from the window with a stack of its own. Nodes marked
        // invisible are left out, while those merely scrolled out of sight still count.
        std::vector<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(window.get())};
        while (!todo.empty()) {
            QAccessibleInterface* node = todo.back();
            todo.pop_back();
            count += node->text(QAccessible::Name) == name && !node->state().invisible ? 1 : 0;
            for (int index = 0; index < node->childCount(); ++index) {
                todo.push_back(node->child(index));
            }
        }
        return count;
    };
    const QString collapse = toolkitMessages::collapse() + " ";
    for (const char* where : {"at the top", "scrolled into the group", "scrolled to the next group"}) {
        // One side is a string_view so that the text is compared and not the addresses of two
        // literals.
        if (where != std::string_view("at the top")) {
            screen->wheel(where == std::string_view("scrolled into the group") ? "m8" : "m30", -3);
            screen->settle();
        }
        // The real header and its pinned copy carry the same names. A count of 2 would mean that a
        // reader hears both, and 0 that it hears neither.
        EXPECT_EQ(pinnedGroup() == "Video" ? heard(collapse + "Video") : heard(collapse + "Main"), 1) << where;
        EXPECT_EQ(heard(messages::delayTest() + " " + pinnedGroup()), 1) << where;
    }
}

TEST_F(ProxiesList, TheListIsFoundWhereItWasLeftAfterTheLayoutOrThePageWasBuiltAnew) {
    container().set(groupsProvider, {groupOf("Main", numbered("m", 200)), groupOf("Video", {"Seoul"})});
    read(proxiesActionProvider).selectProxyInGroup(read(groupsProvider)[0], "m140");
    unfold({"Main"});
    show();
    screen->click(messages::selected() + " Main");
    ASSERT_TRUE(isInView("m140"));

    // The tabs open at Video, the stored group, so m140 is gone and the list has to find its
    // position again when it returns.
    setStyle([](ProxiesStyleProps& style) { style.type = ProxiesType::tab; });
    EXPECT_FALSE(screen->shows("m140"));
    setStyle([](ProxiesStyleProps& style) { style.type = ProxiesType::list; });
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), isInView("m140"); }));
    EXPECT_EQ(pinnedGroup(), "Main");

    // show() replaces the engine first, so the old screen and window, which depend on it, have to
    // be destroyed before that, the screen ahead of its window.
    screen.reset();
    window.reset();
    show();
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), isInView("m140"); }));
}

TEST_F(ProxiesList, OnlyTheRowsInViewExist) {
    container().set(groupsProvider, {groupOf("Main", numbered("m", 5000))});
    unfold({"Main"});
    show();
    EXPECT_TRUE(screen->shows("m0"));
    EXPECT_FALSE(screen->shows("m4999"));
    // The four steps lead from the named item up to the item that holds the rows, so they have to
    // follow any change in how the rows are nested. Fewer than 60 children for 5000 nodes shows
    // that rows are made as needed.
    const QQuickItem& list = *screen->get("m0").parentItem()->parentItem()->parentItem()->parentItem();
    EXPECT_LT(list.childItems().size(), 60);
}

TEST_F(ProxiesList, TheTestOfAHeaderRunsOnceHowEverOftenItIsPressed) {
    unfold({"Main"});
    show();
    screen->click(messages::delayTest() + " Main");
    // The second press comes before the clock has moved and before any answer, while the first
    // test is still pending.
    screen->click(messages::delayTest() + " Main");
    clock.advance(600ms);
    for (const char* node : {"Tokyo", "Oslo"}) {
        const Action request = core.awaitRequest(ActionMethod::asyncTestDelay);
        // Tokyo gets a delay of 80 and Oslo -1, which the page shows as a timeout.
        core.reply(request, QString(R"({"name":"%1","url":"","value":%2})")
                                .arg(node, node == QString("Tokyo") ? "80" : "-1")
                                .toStdString()
                                .c_str());
    }
    EXPECT_TRUE(waitUntil([&] { return read(delayProvider("Oslo", std::nullopt)) == -1; }));
    screen->settle();
    // Two nodes make two requests; a second run would have made four.
    EXPECT_EQ(requestCount(ActionMethod::asyncTestDelay), 2);
    // The answer was 80, so the number on the card is not the raw one but half of it.
    EXPECT_TRUE(screen->shows("40 ms"));
    EXPECT_TRUE(screen->shows(messages::timeout()));
}

TEST_F(ProxiesPage, TheFloatingButtonTestsTheFirstGroupAndLocateFindsTheNodeAmongThoseShown) {
    container().set(groupsProvider, {groupOf("Main", numbered("m", 200)), groupOf("Video", {"Seoul"})});
    editCurrentProfile(container(), [](Profile& edited) { edited.currentGroupName = "Main"; });
    read(proxiesActionProvider).selectProxyInGroup(read(groupsProvider)[0], "m140");
    waitForApplies();
    show();
    search("m1");
    // Even with the filter on, m140 lies below the first screenful, so the press that follows has
    // to scroll.
    EXPECT_FALSE(isInView("m140"));
    screen->click(messages::selected());
    EXPECT_TRUE(isInView("m140"));

    screen->click(messages::delayTest());
    clock.advance(600ms);
    core.awaitRequest(ActionMethod::asyncTestDelay);
    // No answer has been given, so 0 marks a node whose test is under way. The search for "m1"
    // hides m0, which shows that the button tests the whole group and not just the nodes left by
    // the search.
    EXPECT_EQ(read(delayProvider("m0", std::nullopt)), 0);
}

TEST_F(ProxiesPage, OnlyTheCardsInViewExist) {
    container().set(groupsProvider, {groupOf("Video", numbered("v", 5000))});
    show();
    EXPECT_TRUE(screen->shows("v0"));
    // In the tabs the cards share a parent two levels above the named item, where their number
    // must stay small too.
    EXPECT_LT(screen->get("v0").parentItem()->parentItem()->childItems().size(), 60);
}

} // namespace
} // namespace veltora::test
