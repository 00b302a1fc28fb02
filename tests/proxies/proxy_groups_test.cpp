/*
 * Drives the proxy group screens with real clicks and keys, then checks the draft in the open
 * editor, the rows in the database, the written configuration and the provider state. SetUp stores
 * one profile with custom overwrites, and each ProxyGroups test adds the groups it needs before it
 * opens the screen or works on the container directly. The program's clock moves only when a test
 * advances it, while database, file and network work goes on in the background, so tests advance
 * the clock for the former and poll with `waitUntil` for the latter.
 */
#include "base/files.h"
#include "l10n/messages.h"
#include "proxies/groups/group_members_model.h"
#include "proxies/groups/proxy_group_list.h"
#include "proxies/proxies_screens.h"
#include "proxies/proxies_test.h"
#include "state/profiles/custom_overwrite.h"
#include "state/profiles/overrides.h"
#include "state/profiles/profiles.h"
#include "state/proxies/groups.h"
#include "support/full_disk.h"
#include "support/http/test_server.h"
#include "ui_kit/navigation/route.h"

#include <QBuffer>
#include <QImage>

namespace veltora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// `open` takes a plain function pointer, which can capture nothing, so the profile's id reaches
// `openShownGroups` through this variable. SetUp sets it anew before each test of the fixture.
Id shownProfile = 0;

Task<> openShownGroups(const QObject* context) {
    return openProxyGroups(context, shownProfile);
}

TEST(MemberRows, KeepTheirOuterCornersAmongTheRowsThatStay) {
    using enum RowPosition;
    const QStringList names{"a", "b", "c"};
    // Positions stand in the order of `names`. A pending row is `middle` wherever it stands, and
    // the others are placed as if it were gone: with "a" pending, "b" becomes `start` and "c"
    // `end`; with "a" and "c" pending, "b" is alone and gets `startAndEnd`.
    const struct {
        QStringList pending;
        QList<RowPosition> positions;
    } cases[] = {
        {{}, {start, middle, end}},
        {{"c"}, {start, end, middle}},
        {{"b"}, {start, middle, end}},
        {{"a"}, {middle, start, end}},
        {{"a", "c"}, {middle, startAndEnd, middle}},
        {{"a", "b", "c"}, {middle, middle, middle}},
    };
    for (const auto& [pending, positions] : cases) {
        EXPECT_EQ(visibleItemPositions(names, [&](const QString& name) { return pending.contains(name); }), positions)
            << pending.join(',').toStdString();
    }
    EXPECT_EQ(visibleItemPositions({"a"}, [](const QString&) { return false; }), QList{startAndEnd});
}

// The profile offers the proxies Tokyo and Osaka and the providers Disk and Spare. Tests name
// their members from these, so a change to the profile's text changes what counts as known, on
// offer or already used.
class ProxyGroups : public ProxiesTest {
protected:
    void SetUp() override {
        start();
        // Written before the profile that refers to it is added, so that Disk has its file from
        // the start.
        writeFileCreating(home.paths.home + "/disk.yaml", "proxies: [{name: Disk one, type: ss}]");
        profile = addProfile(R"(
proxies: [{name: Tokyo, type: ss}, {name: Osaka, type: vmess}]
proxy-providers: {Disk: {type: file, path: ./disk.yaml}, Spare: {type: file, path: ./spare.yaml}}
proxy-groups: [{name: Main, type: select, proxies: [Tokyo, Osaka]}]
rules: ['MATCH,Main']
)");
        // This changes the fixture's own copy alone; `saveProfile` has to follow for the program
        // to see the custom type.
        profile.overwriteType = OverwriteType::custom;
        await(saveProfile(container(), profile));
        shownProfile = profile.id;
    }

    /// What the database holds, once it holds what `isWritten` waits for.
    QList<ProxyGroup> stored(const std::function<bool(const QList<ProxyGroup>&)>& isWritten = {}) {
        QList<ProxyGroup> groups;
        // Each try queries the database again, so the predicate judges fresh rows. Without a
        // predicate the first read is enough. When the wait fails, the test is marked as failed
        // but goes on with the rows read last, so callers may use the call as an expectation and
        // ignore its result.
        EXPECT_TRUE(waitUntil([&] {
            groups = await(database.proxyGroupsDao.proxyGroupsOfProfile(profile.id).get());
            return !isWritten || isWritten(groups);
        }));
        return groups;
    }
    std::optional<ProxyGroup> storedGroup(const QString& name) { return findBy(stored(), &ProxyGroup::name, name); }
    // Read at once, without waiting for the database, so it can be ahead of `stored()`. It is
    // empty as long as the provider has no data.
    QList<ProxyGroup> shown() { return read(proxyGroupsProvider(profile.id)).data.value_or(QList<ProxyGroup>()); }

    void putGroup(const ProxyGroup& group) {
        // A failed ASSERT leaves only this helper, and the calling test runs on. The wait below
        // goes by name alone: it ends at once if a group of that name is already stored, whatever
        // its other fields hold.
        ASSERT_TRUE(putProxyGroup(container(), profile.id, group));
        stored([&](const auto& groups) { return findBy(groups, &ProxyGroup::name, group.name).has_value(); });
    }

    /// The group that the open editor holds, seen from the title of the page on top of its sheet.
    ProxyGroup edited() {
        // The titles run from the pages opened last to the editor itself, and the first one found
        // supplies the container to read from. Without any of them the read has no editor to go
        // by, so it throws rather than return an empty group.
        for (const QString& title :
             {messages::addProxies(), messages::editProxy(), messages::addProxyGroup(), messages::editProxyGroup()}) {
            if (const QQuickItem* page = screen->find(title)) {
                return containerOf(page).read(proxyGroupProvider);
            }
        }
        throw Error("No editor is open");
    }

    void fill(const QString& field, const QString& text) {
        screen->click(field);
        // Selecting everything first lets the typed text replace the old. An empty `text` types
        // nothing and leaves the old text selected, so clearing a field takes a Backspace after
        // this call.
        screen->press(Qt::Key_A, Qt::ControlModifier);
        screen->type(text);
    }

    /// The width of the icon page's preview, which is 0 while it holds no icon; -1 without the page.
    qreal previewWidth() {
        screen->settle();
        // A `std::function`, because the lambda calls itself by name. It goes depth first through
        // the visual children, and once a match is found the remaining branches are no longer
        // searched.
        const std::function<const QQuickItem*(const QQuickItem*)> previewIn = [&](const QQuickItem* item) {
            const QQuickItem* found = item->objectName() == "iconPreview" ? item : nullptr;
            for (const QQuickItem* child : item->childItems()) {
                found = found != nullptr ? found : previewIn(child);
            }
            return found;
        };
        const QQuickItem* preview = previewIn(window->contentItem());
        return preview != nullptr ? preview->width() : -1;
    }

    /// Holds the row by its handle, at its end, and drags it onto the other row.
    void dragRow(const QString& row, const QString& onto) {
        const QQuickItem& item = screen->get(row);
        // The handle is taken to lie 28 from the row's right edge at half its height: in a row 300
        // wide and 56 high that is the point (272, 28), then mapped to the scene. If the row's
        // layout moves the handle, this number has to follow, here and in the unheld drag of the
        // first editor test.
        const QPoint handle = item.mapToScene({item.width() - 28, item.height() / 2}).toPoint();
        // Aims 8 above the other row's centre, which puts a row dragged up from below in front of
        // it. The drag keeps the handle's x, so the movement is purely vertical.
        const QPoint target = TestWindow::centreOf(screen->get(onto)) - QPoint(0, 8);
        // No row may be held yet, or the predicate below would be true before the hold had taken
        // this one.
        EXPECT_FALSE(isDraggingIn(item));
        EXPECT_TRUE(screen->holdAndDrag(handle, {handle.x(), target.y()}, [&] { return isDraggingIn(item); }));
    }

    /// Lets the quiet time of the apply pass until the core has what `isApplied` looks for.
    bool applied(const std::function<bool()>& isApplied) {
        return waitUntil([&] {
            // The clock moves on every try, not once before the wait, so that a timer started
            // while the wait is under way runs out as well.
            clock.advance(1s);
            return isApplied();
        });
    }
    QString coreConfig() { return QString::fromUtf8(readFile(home.paths.coreConfigPath())); }

    Profile profile;
};

TEST_F(ProxyGroups, ACustomGroupBuiltInTheEditorReachesTheConfigurationAndTheCore) {
    putGroup({.id = 1, .name = "Main", .proxies = QStringList{"Tokyo", "Osaka"}});
    await(database.iconRecordsDao.insertIconRecordAndPrune("https://icons.test/old.png"));
    // Moves the program's clock on, so that the two records are not inserted at the same instant.
    clock.advance(1s);
    await(database.iconRecordsDao.insertIconRecordAndPrune("https://icons.test/tv.png"));
    open(openShownGroups);
    ASSERT_TRUE(screen->shows("Main"));

    screen->click(messages::add());
    ASSERT_TRUE(screen->shows(messages::addProxyGroup()));
    EXPECT_FALSE(screen->shows(messages::delete_())) << "A new group has nothing to delete";
    fill(messages::name(), "Streaming");
    screen->click(messages::proxyType());
    screen->click("URLTest");

    screen->click(messages::selectProxies());
    EXPECT_TRUE(screen->shows(messages::proxiesEmpty()));
    screen->click(messages::addProxies());
    EXPECT_FALSE(screen->shows("Add Streaming")) << "A group is no member of itself";
    for (const QString name : {"Osaka", "Main", "DIRECT"}) {
        screen->click("Add " + name);
    }
    // A tapped name goes into the group, and leaves the offer, only after a short wait. These 350
    // ms outlast it.
    clock.advance(350ms);
    screen->settle();
    EXPECT_FALSE(screen->shows("Add Osaka"));
    EXPECT_TRUE(screen->shows("Add REJECT"));
    screen->click("Back");
    EXPECT_EQ(edited().proxies, (QStringList{"Osaka", "Main", "DIRECT"}));

    {
        // The same path as in `dragRow`, but without holding the handle first, so the order has to
        // stay as it was.
        const QQuickItem& row = screen->get("DIRECT");
        const QPoint handle = row.mapToScene({row.width() - 28, row.height() / 2}).toPoint();
        screen->drag(handle, {handle.x(), TestWindow::centreOf(screen->get("Osaka")).y() - 8});
        EXPECT_EQ(edited().proxies, (QStringList{"Osaka", "Main", "DIRECT"})) << "A handle takes its row once held";
    }
    dragRow("DIRECT", "Osaka");
    EXPECT_EQ(edited().proxies, (QStringList{"DIRECT", "Osaka", "Main"}));
    // The clock is not advanced between this tap and Back, so the removal is still pending when
    // the page closes. The check after it therefore shows that leaving applies the removal itself.
    // The provider picker below is left in the same way, right after "Add Disk".
    screen->click("Delete Main");
    screen->click(messages::includeAllProxies());
    screen->click("Back");
    EXPECT_EQ(edited().proxies, (QStringList{"DIRECT", "Osaka"})) << "Leaving applies what was shown as removed";
    EXPECT_EQ(edited().includeAllProxies, true);

    screen->click(messages::selectProxyProviders());
    EXPECT_FALSE(screen->shows(messages::addProxies())) << "Each page's Add goes by what it adds";
    screen->click(messages::addProxyProviders());
    screen->click("Add Disk");
    screen->click("Back");
    screen->click(messages::includeAllProxyProviders());
    screen->click("Back");
    EXPECT_EQ(edited().use, QStringList{"Disk"}) << "Leaving applies what was shown as added";
    EXPECT_TRUE(screen->shows(messages::includeAllProxies()) && screen->shows(messages::includeAllProxyProviders()))
        << "Each row's mark says which of its switches is on";

    screen->click(messages::icon());
    // The records are read from the database in the background.
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), screen->shows("https://icons.test/old.png"); }));
    // Choosing a record sets the icon and closes the page in one tap, which is why the next step
    // opens the page from the editor again.
    screen->click("https://icons.test/tv.png");
    EXPECT_EQ(edited().icon, "https://icons.test/tv.png");
    screen->click(messages::icon());
    fill(messages::iconUrl(), "https://icons.test/new.png");
    // The typed text filters the records after a pause. Neither stored address contains the new
    // one, so the list ends up empty.
    clock.advance(600ms);
    // The comma settles the window first and then yields what `shows` says, so each try looks at
    // an up-to-date screen.
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), screen->shows(messages::noRecords()); }));
    screen->click("Back");
    EXPECT_EQ(edited().icon, "https://icons.test/new.png");
    screen->click(messages::icon());
    fill(messages::iconUrl(), "https://icons.test/dropped.png");
    screen->press(Qt::Key_Escape);
    EXPECT_TRUE(screen->shows(messages::addProxyGroup()));
    EXPECT_EQ(edited().icon, "https://icons.test/new.png") << "Only the back button hands the typed address over";

    screen->click(messages::save());
    EXPECT_FALSE(screen->shows(messages::addProxyGroup()));
    // The size is what tells that the save has reached the database, as Main was the only group
    // stored before it.
    const auto saved = stored([](const auto& groups) { return groups.size() == 2; });
    EXPECT_THAT(mapped(saved, &ProxyGroup::name), ElementsAre("Main", "Streaming"));
    const ProxyGroup& group = saved.last();
    EXPECT_EQ(group.type, GroupType::URLTest);
    EXPECT_EQ(group.proxies, (QStringList{"DIRECT", "Osaka"}));
    EXPECT_EQ(group.use, QStringList{"Disk"});
    EXPECT_EQ(group.includeAllProviders, true);
    // Order keys are compared as strings. A first group without a key counts as "~", which sorts
    // after all ASCII letters and digits, so its missing key would not slip through.
    EXPECT_GT(group.order.value_or(""), saved.first().order.value_or("~")) << "A new group is stored last";
    // Saving the group puts its icon's address among the records. That an abandoned address stays
    // out of them is checked in the test of the preview further down.
    EXPECT_THAT(mapped(await(database.iconRecordsDao.searchIconRecords("new")), &IconRecord::url),
                ElementsAre("https://icons.test/new.png"));

    EXPECT_TRUE(applied([&] { return coreConfig().contains("name: Streaming"); }));
    EXPECT_THAT(coreConfig().toStdString(), HasSubstr("url-test"));
    // Waited for separately, because the text in the file does not yet mean that the provider
    // lists the group.
    EXPECT_TRUE(applied([&] { return findBy(read(groupsProvider), &Group::name, QString("Streaming")).has_value(); }));
}

TEST_F(ProxyGroups, AGroupNeedsANameThatNoOtherGroupOfTheProfileHas) {
    putGroup({.id = 1, .name = "Main", .proxies = QStringList{"Tokyo"}});
    putGroup({.id = 2, .name = "Auto", .type = GroupType::URLTest, .proxies = QStringList{"Main", "Osaka"}});
    open(openShownGroups);

    // Notes whether the message is on screen before confirming it away. The dialog has to be gone
    // before the next step can type into the editor.
    const auto refusal = [&](const QString& message) {
        screen->click(messages::save());
        const bool isShown = screen->shows(message);
        screen->click(messages::confirm());
        return isShown;
    };
    screen->click(messages::add());
    EXPECT_TRUE(refusal(messages::proxyGroupNameEmpty()));
    fill(messages::name(), "Main");
    EXPECT_TRUE(refusal(messages::proxyGroupNameDuplicate()));
    fill(messages::name(), QString(70, 'x'));
    // 70 characters go in and 64 stay, so the field cuts a long name short instead of refusing it.
    EXPECT_EQ(edited().name, QString(64, 'x'));
    // Differs from "Main" only in case and is still saved as a third group, so names are compared
    // case-sensitively.
    fill(messages::name(), "main");
    screen->press(Qt::Key_Return);
    stored([](const auto& groups) { return groups.size() == 3; }); // Enter in the name saves.

    screen->click("Auto");
    fill(messages::name(), "Main");
    EXPECT_TRUE(refusal(messages::proxyGroupNameDuplicate())) << "Nor may a renamed one";
    // The refused rename has left the stored name alone.
    EXPECT_TRUE(storedGroup("Auto"));
}

TEST_F(ProxyGroups, ARenameFollowsThroughTheRulesAndTheOtherGroups) {
    putGroup({.id = 1, .name = "Main", .proxies = QStringList{"Tokyo"}});
    putGroup({.id = 2, .name = "Auto", .proxies = QStringList{"Main", "Osaka"}});
    // Written straight to the database, as a custom rule that sends its traffic to the group about
    // to be renamed.
    await(database.rulesDao.putRuleWithLink({.id = 7, .content = "example.com", .ruleTarget = "Main"}, profile.id,
                                            RuleScene::custom));
    open(openShownGroups);

    screen->click("Main");
    fill(messages::name(), "Everything");
    screen->click(messages::save());
    // Auto was put second, so it is `last()`. The predicate waits for the new name in its members,
    // and the comparison then shows that Osaka kept its place.
    EXPECT_EQ(stored([](const auto& groups) { return groups.last().proxies->first() == "Everything"; }).last().proxies,
              (QStringList{"Everything", "Osaka"}));
    // Polled on its own: seeing the renamed member in Auto does not tell that the rule has been
    // rewritten too.
    EXPECT_TRUE(waitUntil([&] {
        const auto rules = await(database.rulesDao.customRulesOfProfile(profile.id).get());
        return rules.size() == 1 && rules.first().ruleTarget == "Everything";
    }));
}

TEST_F(ProxyGroups, InABottomSheetTheMemberPagesOpenAndCloseInsideIt) {
    putGroup({.id = 1, .name = "Main", .proxies = QStringList{"Tokyo"}});
    open(openShownGroups, {380, 400});
    screen->click("Main");
    ASSERT_TRUE(screen->shows(messages::editProxyGroup()));
    for (const auto& [row, page] : {std::pair(messages::selectProxies(), messages::editProxy()),
                                    {messages::selectProxyProviders(), messages::editProxy()}}) {
        // In a window only 400 high the row can lie outside the visible part of the sheet, where a
        // click would miss it.
        screen->scrollIntoView(row);
        screen->click(row);
        // Neither switch is on in this group, so the editor's own rows do not show these labels,
        // and seeing one means that a member page is open.
        EXPECT_TRUE(waitUntil([&] {
            return screen->settle(),
                   screen->shows(messages::includeAllProxies()) || screen->shows(messages::includeAllProxyProviders());
        })) << row.toStdString()
            << ": " << screen->visibleNames().join(" | ").toStdString();
        screen->click("Back");
        EXPECT_TRUE(waitUntil([&] { return screen->settle(), screen->shows(row); })) << row.toStdString();
    }
}

TEST_F(ProxyGroups, LeavingWithChangesAsksWhetherToSaveThem) {
    putGroup({.id = 1, .name = "Main", .proxies = QStringList{"Tokyo"}});
    open(openShownGroups);
    const auto reopen = [&] {
        screen->click("Main");
        return screen->shows(messages::editProxyGroup());
    };

    ASSERT_TRUE(reopen());
    screen->click("Close");
    EXPECT_FALSE(screen->shows(messages::editProxyGroup())) << "Nothing changed, so nothing is asked";

    // Cancel comes first because it leaves the group named "Main", the name by which `reopen`
    // finds it. After the confirmed round it is called "Renamed".
    for (const auto& [answer, storedName] : {std::pair(messages::cancel(), "Main"), {messages::confirm(), "Renamed"}}) {
        ASSERT_TRUE(reopen());
        screen->click(messages::hideFromList());
        fill(messages::name(), "Renamed");
        screen->press(Qt::Key_Escape);
        ASSERT_TRUE(screen->shows(messages::dataChangedSave()));
        screen->click(answer);
        EXPECT_FALSE(screen->shows(messages::editProxyGroup()));
        // `hidden` shows that the answer covers all changes and not just the name: unset after
        // Cancel, true after Confirm. `storedName` is a plain character pointer, so one side has
        // to be a QString for the texts, not the addresses, to be compared.
        EXPECT_EQ(stored([&](const auto& groups) { return groups.first().name == storedName; }).first().hidden,
                  storedName == QString("Renamed") ? std::optional(true) : std::nullopt);
    }
}

TEST_F(ProxyGroups, ATapBesideTheSheetWhileAPickerIsOpenAsksFirstAndThenAboutTheChanges) {
    putGroup({.id = 1, .name = "Main", .proxies = QStringList{"Tokyo"}});
    open(openShownGroups);
    // In a window 900 wide this point lies to the left of the sheet.
    const QPoint beside{100, 300};
    screen->click("Main");
    fill(messages::name(), "Renamed");
    screen->click(messages::selectProxies());

    // Two questions are stacked here: the first is about leaving the picker, and only its
    // confirmation leads on to the one about unsaved changes. Cancelling the first must not let
    // the second appear.
    screen->clickAt(beside);
    ASSERT_TRUE(screen->shows(messages::confirmExitWindow()));
    screen->click(messages::cancel());
    EXPECT_TRUE(screen->shows(messages::addProxies())) << "Cancel keeps the picker open";
    EXPECT_FALSE(screen->shows(messages::dataChangedSave()));

    screen->clickAt(beside);
    screen->click(messages::confirm());
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->shows(messages::dataChangedSave()); }))
        << "The editor still asks about its changes";
    screen->click(messages::confirm());
    EXPECT_FALSE(screen->shows(messages::editProxyGroup()));
    EXPECT_EQ(stored([](const auto& groups) { return groups.first().name == "Renamed"; }).size(), 1);
}

TEST_F(ProxyGroups, DeletingRemovesTheGroupUnderTheNameItIsStoredBy) {
    putGroup({.id = 1, .name = "Main", .proxies = QStringList{"Tokyo"}});
    putGroup({.id = 2, .name = "Auto", .proxies = QStringList{"Osaka"}});
    open(openShownGroups, {900, 1200});

    screen->click("Main");
    // Nothing is stored under "Unsaved", so a deletion that went by the typed name would leave
    // Main in the database.
    fill(messages::name(), "Unsaved");
    screen->click(messages::delete_());
    ASSERT_TRUE(screen->shows(messages::confirmDeleteProxyGroup()));
    screen->click(messages::confirm());
    EXPECT_FALSE(screen->shows(messages::editProxyGroup()));
    EXPECT_THAT(mapped(stored([](const auto& groups) { return groups.size() == 1; }), &ProxyGroup::name),
                ElementsAre("Auto"));
    EXPECT_FALSE(screen->shows("Main"));
}

TEST_F(ProxyGroups, AGroupThatNamesWhatTheProfileLacksIsMarked) {
    // Covers the three sources of valid names: a proxy of the profile, a basic strategy and a
    // provider.
    putGroup({.id = 1, .name = "Main", .proxies = QStringList{"Tokyo", "DIRECT"}, .use = QStringList{"Disk"}});
    putGroup({.id = 2, .name = "Stale", .proxies = QStringList{"Gone"}});
    open(openShownGroups);
    // Main's mark has to clear before Stale is checked. Until the profile has been read its names
    // cannot be told from missing ones, and a mark on Stale would prove nothing.
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), !screen->get("Main").property("isError").toBool(); }))
        << "Once the profile's file is read";
    EXPECT_TRUE(screen->shows(messages::proxyGroupDetectedAbnormal()));
    EXPECT_TRUE(screen->get("Stale").property("isError").toBool());

    screen->click("Stale");
    EXPECT_TRUE(screen->shows(messages::proxyDetectedAbnormal()));
    screen->click(messages::selectProxies());
    EXPECT_TRUE(screen->shows(messages::invalidProxy("Gone")));
}

TEST_F(ProxyGroups, TheBasicStrategiesStayOnOfferWhenNothingElseIs) {
    // Both proxies of the profile are members already and there is no other group, so the basic
    // strategies are all that the picker has left.
    putGroup({.id = 1, .name = "Main", .proxies = QStringList{"Tokyo", "Osaka"}});
    open(openShownGroups);
    screen->click("Main");
    screen->click(messages::selectProxies());
    screen->click(messages::addProxies());
    EXPECT_TRUE(screen->shows("Add DIRECT"));
    EXPECT_TRUE(screen->shows("Add REJECT"));
    EXPECT_FALSE(screen->shows(messages::noData()));
}

/// A small picture in one colour, as a server of icons sends it.
QByteArray pngOf(Qt::GlobalColor colour) {
    QByteArray png;
    QBuffer buffer(&png);
    QImage picture(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the picture is filled before it is encoded.
    picture.fill(colour);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

TEST_F(ProxyGroups, TheIconPageOpensThePreviewForAnIconThatArrivesAndClosesItForAnyOtherText) {
    const QByteArray png = pngOf(Qt::red);
    TestServer server;
    server.answer("/tv.png", {.headers = {{"Content-Type", "image/png"}}, .body = png});
    putGroup({.id = 1, .name = "Main", .icon = server.url("/tv.png").toString()});
    open(openShownGroups);
    screen->click("Main");
    screen->click(messages::icon());
    // The preview has a width only while it holds an icon; more than 40 is taken as open, and the
    // animation or download may take several tries to get there.
    EXPECT_TRUE(waitUntil([&] { return previewWidth() > 40; })) << previewWidth();

    // A scheme other than the web's, an address without a host, and no text at all. Every round
    // ends by restoring the good address, so that the next one starts from an open preview and a
    // width of 0 means that it has closed.
    for (const QString text : {"file:///tmp/tv.png", "https://", ""}) {
        fill(messages::iconUrl(), text);
        if (text.isEmpty()) {
            // `fill` has only selected the old address here, and this key removes it.
            screen->press(Qt::Key_Backspace);
        }
        clock.advance(600ms);
        EXPECT_TRUE(waitUntil([&] { return previewWidth() == 0; })) << text.toStdString() << ": " << previewWidth();
        fill(messages::iconUrl(), server.url("/tv.png").toString());
        clock.advance(600ms);
        EXPECT_TRUE(waitUntil([&] { return previewWidth() > 40; })) << text.toStdString();
    }
}

TEST_F(ProxyGroups, TheIconPagesPreviewRecordsNothingOfAnAddressThatIsLeft) {
    const QByteArray png = pngOf(Qt::blue);
    TestServer server;
    server.answer("/typed.png", {.headers = {{"Content-Type", "image/png"}}, .body = png});
    putGroup({.id = 1, .name = "Main"});
    open(openShownGroups);
    screen->click("Main");
    screen->click(messages::icon());
    fill(messages::iconUrl(), server.url("/typed.png").toString());
    clock.advance(600ms);
    // The download has to be seen to finish first; otherwise the empty search below would also
    // pass for an icon that never arrived.
    EXPECT_TRUE(waitUntil([&] { return previewWidth() > 40; })) << "The icon was downloaded and shown";
    screen->press(Qt::Key_Escape);
    EXPECT_TRUE(screen->shows(messages::editProxyGroup()));

    // The database takes its writes in turn, so a record noted on the download would be found by now.
    EXPECT_THAT(await(database.iconRecordsDao.searchIconRecords("typed")), IsEmpty());
}

TEST_F(ProxyGroups, EachSectionOfThePickerPutsItsNamesInOnItsOwn) {
    putGroup({.id = 1, .name = "Main"});
    open(openShownGroups);
    screen->click("Main");
    screen->click(messages::selectProxies());
    screen->click(messages::addProxies());
    // Each section waits on its own, longer than 200 ms and at most 400. Osaka, tapped at 0, is
    // absent at 200 and present at 400; DIRECT, tapped at 200, follows by 600; Tokyo, tapped at
    // 400, by 800. With one wait restarted by every tap, Osaka would still be missing at 400.
    const auto membersAfter = [&](std::chrono::milliseconds wait) {
        clock.advance(wait);
        screen->settle();
        return edited().proxies.value_or(QStringList());
    };

    screen->click("Add Osaka");
    EXPECT_EQ(membersAfter(200ms), QStringList());
    screen->click("Add DIRECT");
    EXPECT_EQ(membersAfter(200ms), QStringList{"Osaka"}) << "A tap in another section does not hold the proxies back";
    screen->click("Add Tokyo");
    EXPECT_EQ(membersAfter(200ms), (QStringList{"Osaka", "DIRECT"}));
    EXPECT_EQ(membersAfter(200ms), (QStringList{"Osaka", "DIRECT", "Tokyo"}));
}

TEST_F(ProxyGroups, MovesAreStoredAsTheyAreShownAndAFailedWriteIsUndoneAndShown) {
    // No window is opened in this test, so this subscription listens in place of a page until the
    // test ends.
    const Subscription shownOnAPage = container().listen(proxyGroupsProvider(profile.id), [] {});
    for (const QString name : {"A", "B", "C"}) {
        ASSERT_TRUE(putProxyGroup(container(), profile.id, {.id = nextSnowflakeId(), .name = name}));
    }
    const auto names = [](const QList<ProxyGroup>& groups) { return mapped(groups, &ProxyGroup::name); };
    // Waits for the given order but returns the names actually stored, so that a failed comparison
    // prints them.
    const auto storedAs = [&](const QStringList& order) {
        return names(stored([&](const auto& groups) { return names(groups) == order; }));
    };
    EXPECT_EQ(storedAs({"A", "B", "C"}), (QStringList{"A", "B", "C"}));

    // The second index is the place in the list after the row is taken out. The first move turns
    // A, B, C into C, A, B; the second takes B from 2 to 1 and gives C, B, A. It is made without
    // waiting for the first to be stored.
    moveProxyGroup(container(), profile.id, 2, 0);
    moveProxyGroup(container(), profile.id, 2, 1);
    EXPECT_EQ(names(shown()), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(storedAs({"C", "B", "A"}), (QStringList{"C", "B", "A"})) << "A quick second move is stored too";

    // Rows stored without keys are given keys when one of them moves.
    await(database.proxyGroupsDao.saveProxyGroup(profile.id, std::nullopt, {.id = 50, .name = "D"}));
    await(database.proxyGroupsDao.saveProxyGroup(profile.id, std::nullopt, {.id = 51, .name = "E"}));
    storedAs({"C", "B", "A", "D", "E"});
    // Moves go by position in the shown list, so the provider has to have picked up both rows
    // written directly to the database before index 4 means E.
    ASSERT_TRUE(waitUntil([&] { return shown().size() == 5; }));
    moveProxyGroup(container(), profile.id, 4, 3);
    EXPECT_EQ(storedAs({"C", "B", "A", "E", "D"}), names(shown()));

    // Emptied so that the message awaited below can only come from the write that fails.
    user.messages.clear();
    {
        // The file may grow by 4096 bytes, while F's filter alone has 1 << 20 = 1,048,576
        // characters, so the write cannot fit. The limit is held in a local variable, and the wait
        // for the message stays in the same block, so that it is still in force when the write is
        // tried.
        const auto full = limitFileSize(QFileInfo(home.paths.databasePath()).size() + 4096);
        EXPECT_TRUE(putProxyGroup(container(), profile.id, {.id = 60, .name = "F", .filter = QString(1 << 20, 'x')}));
        EXPECT_EQ(shown().size(), 6) << "Shown before it is stored";
        ASSERT_TRUE(waitUntil([&] { return !user.messages.isEmpty(); }));
    }
    // Leaving out the first letter lets the word match with or without a capital.
    EXPECT_THAT(user.messages.first().toStdString(), HasSubstr("atabase"));
    // F was shown at once and has to vanish again after the failure, with the order of the other
    // five intact.
    EXPECT_TRUE(waitUntil([&] { return names(shown()) == QStringList{"C", "B", "A", "E", "D"}; }))
        << names(shown()).join(",").toStdString() << " stored " << names(stored()).join(",").toStdString();
}

} // namespace
} // namespace veltora::test
