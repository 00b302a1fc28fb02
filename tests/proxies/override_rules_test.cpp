/*
 * Checks the rules that override a profile, from the plain functions that judge a rule up to the
 * pages and dialogs that edit it. The first tests call functions for target colours, missing parts
 * and offered types with tables of cases. The others start a core with one profile, work on a page
 * as a user would, and then compare three places: the screen, the rows in the database and the
 * config file given to the core. Writes and applies finish later than the press that causes them,
 * so these results are mostly waited for. Several tests close or lock the database on purpose to
 * see what a page does when a write fails or is late.
 */
#include "base/files.h"
#include "base/order_key.h"
#include "l10n/messages.h"
#include "proxies/overrides/override_edits.h"
#include "proxies/overrides/rules/rule_edit_dialog_model.h"
#include "proxies/overrides/rules/rule_editor_model.h"
#include "proxies/overrides/rules/rule_list_model.h"
#include "proxies/proxies_screens.h"
#include "proxies/proxies_test.h"
#include "state/profiles/overrides.h"
#include "state/profiles/profiles.h"
#include "state/settings.h"
#include "ui_kit/theme/color/hct.h"

#include <QAccessible>
#include <QTest>
#include <sqlite3.h>

namespace veltora::test {
namespace {

// The content is a fixed x, because the tone depends on the type, the target and the sub rule,
// together with what the check knows.
Rule ruleTo(RuleAction action, std::optional<QString> target, std::optional<QString> subRule = {}) {
    return {.id = 1, .ruleAction = action, .content = "x", .ruleTarget = target, .subRule = subRule};
}

TEST(RuleTargets, AreColouredByWhatTheyPointTo) {
    using enum RuleAction;
    // The two checks differ in what they accept. The first allows MATCH but knows no groups, so
    // Main is invalid under it. The second knows Main and the sub rule inner but does not allow
    // MATCH. DIRECT and REJECT are recognised in any case of letters, as "direct" and "Reject"
    // show. A SUB_RULE is judged by its sub rule alone: with "other" it is invalid although its
    // target Main is known.
    const TargetCheck added{.allowsMatch = true};
    const TargetCheck custom{.knownTargets = QStringList{"DIRECT", "REJECT", "Main"}, .knownSubRules = {"inner"}};
    const struct {
        Rule rule;
        TargetCheck check;
        TargetTone tone;
    } cases[] = {
        {ruleTo(DOMAIN, "direct"), custom, TargetTone::direct},
        {ruleTo(DOMAIN, "Reject"), added, TargetTone::reject},
        {ruleTo(DOMAIN, "match"), added, TargetTone::plain},
        {ruleTo(DOMAIN, "MATCH"), custom, TargetTone::invalid},
        {ruleTo(DOMAIN, "Main"), custom, TargetTone::plain},
        {ruleTo(DOMAIN, "Main"), added, TargetTone::invalid},
        {ruleTo(DOMAIN, "Gone"), custom, TargetTone::invalid},
        {ruleTo(DOMAIN, std::nullopt), custom, TargetTone::invalid},
        {ruleTo(SUB_RULE, "Main", "inner"), custom, TargetTone::plain},
        {ruleTo(SUB_RULE, "Main", "other"), custom, TargetTone::invalid},
        {ruleTo(SUB_RULE, std::nullopt, "DIRECT"), added, TargetTone::invalid},
    };
    for (const auto& [rule, check, tone] : cases) {
        EXPECT_EQ(targetToneOf(rule, check), tone) << ruleToLine(rule).toStdString();
    }
}

// The turn is half the shorter way round the circle, cut at 15 degrees. From 140 to 160 the half
// is 10, giving 150. From 140 to 260 it would be 60, so 15 is used, giving 155. From 350 to 10 the
// way leads over zero: half of 20 is 10, giving 0. From 10 to 330 it leads backwards, and the cut
// gives 355.
TEST(RuleTargets, TheirAccentsTurnHalfwayToTheThemesHueAndNoFurtherThan15Degrees) {
    const struct {
        double hue;
        double towards;
        double turned;
    } cases[] = {{140, 140, 140}, {140, 160, 150}, {140, 260, 155}, {60, 20, 45}, {350, 10, 0}, {10, 330, 355}};
    for (const auto& [hue, towards, turned] : cases) {
        const Hct colour(hue, 40, 50);
        const QColor result = harmonized(colour.toColor(), Hct(towards, 40, 50).toColor());
        // Going through an ordinary colour rounds the hue a little, so the expected turn is added
        // to the hue the colour really has and not to the one asked for.
        const double expected = colour.hue() + (turned - hue);
        // The remainder folds the difference into the range from -180 to 180. Hues of 359.9 and
        // 0.1 then differ by 0.2 and not by 359.8.
        EXPECT_NEAR(std::remainder(Hct(result.rgb()).hue() - expected, 360), 0, 1) << hue << " to " << towards;
        EXPECT_NEAR(Hct(result.rgb()).tone(), colour.tone(), 0.5);
        EXPECT_NEAR(Hct(result.rgb()).chroma(), colour.chroma(), 1.5);
    }
}

TEST(RuleChecks, NameWhatIsMissing) {
    using enum RuleAction;
    // What a rule needs depends on its type. MATCH does without content. RULE_SET needs a
    // provider, and content does not stand in for it. SUB_RULE needs a sub rule, and a target does
    // not stand in for that. An empty content counts the same as none.
    const struct {
        Rule rule;
        std::optional<QString> missing;
    } cases[] = {
        {{.ruleAction = DOMAIN, .ruleTarget = "DIRECT"}, "Content cannot be empty"},
        {{.ruleAction = DOMAIN, .content = "", .ruleTarget = "DIRECT"}, "Content cannot be empty"},
        {{.ruleAction = DOMAIN, .content = "a.example"}, "Split strategy cannot be empty"},
        {{.ruleAction = MATCH, .ruleTarget = "DIRECT"}, std::nullopt},
        {{.ruleAction = RULE_SET, .content = "ignored", .ruleTarget = "DIRECT"}, "Proxy providers cannot be empty"},
        {{.ruleAction = RULE_SET, .ruleTarget = "DIRECT", .ruleProvider = "ads"}, std::nullopt},
        {{.ruleAction = SUB_RULE, .content = "(a)", .ruleTarget = "DIRECT"}, "Sub rule cannot be empty"},
        {{.ruleAction = SUB_RULE, .content = "(a)", .subRule = "inner"}, std::nullopt},
    };
    for (const auto& [rule, missing] : cases) {
        EXPECT_EQ(missingPartOf(rule), missing) << ruleToLine(rule).toStdString();
    }
}

TEST(RuleChecks, TheDialogOffersTheTypesMadeOfAContentAndATarget) {
    const QList<RuleAction> types = editableRuleActions();
    EXPECT_EQ(types.size(), 30);
    // These three are not made of a content and a target alone: MATCH has no content, and the
    // others point to a rule set or a sub rule.
    for (const RuleAction left : {RuleAction::MATCH, RuleAction::RULE_SET, RuleAction::SUB_RULE}) {
        EXPECT_FALSE(types.contains(left)) << nameOf(left).toStdString();
    }
    EXPECT_EQ(types.first(), RuleAction::DOMAIN);
}

/// The profile whose screens the test opens.
Id openedProfile = 0;

// Both groups carry the same id on purpose: a fill that took ids from the file would end with one
// row for two groups. Tokyo has a dummy port, as these tests send no traffic through it.
const QString profileYaml = R"(proxies:
  - {name: Tokyo, type: socks5, server: 127.0.0.2, port: 1}
proxy-groups:
  - {name: Main, type: select, proxies: [Tokyo], id: 7}
  - {name: Spare, type: select, proxies: [DIRECT], id: 7}
rules:
  - DOMAIN-SUFFIX,first.example,Main
  - MATCH,DIRECT
)";

// Gives each test a started core and one stored profile, along with helpers that open the pages
// and read back what was stored and what the core was given.
class OverrideScreens : public ProxiesTest {
protected:
    void SetUp() override {
        start();
        profile = addProfile(profileYaml);
        // The id is also kept outside the class so that the lambdas that open a page need no
        // capture. Only such a lambda converts to the plain function pointer that
        // selectAllAndFailToDelete takes.
        openedProfile = profile.id;
    }

    void openOverride() {
        open([](const QObject* context) { return openProfileOverride(context, openedProfile); });
    }
    /// The rule dialog's type button, which is heard with the type that it shows.
    void openTypePicker() { screen->click(screen->nameStartingWith(messages::ruleType())); }
    void openCustom() {
        open([](const QObject* context) { return openCustomRules(context, openedProfile); });
    }

    // Reads the database and not the state behind the screen, so a change that is merely shown
    // does not pass for a stored one.
    QList<Rule> stored(RuleList list) {
        return await(database.rulesDao.rulesOfProfileScene(list.profileId, list.scene).get());
    }
    QStringList storedLines(RuleList list) { return mapped(stored(list), ruleToLine); }

    /// What the core was last given, once the changes have settled.
    /// Whether what the core is given comes to hold the text, or not to, once the changes have settled.
    bool configComesTo(bool hold, const QString& text) {
        // Each round moves the clock on by a second, so that a delayed apply starts, and waits for
        // the applies before it reads the file. With hold false, a file that never held the text
        // passes at the first round, so such a call proves a removal only if the text was seen
        // there before.
        return waitUntil([&] {
            clock.advance(1s);
            waitForApplies();
            return QString::fromUtf8(readFile(home.paths.coreConfigPath())).contains(text) == hold;
        });
    }

    void setMode(OverwriteType type) {
        await(updateProfileInList(&container(), profile.id, [type](Profile& edited) { edited.overwriteType = type; }));
    }

    /// The end of the row whose check box has this name, where no button is.
    QPoint endOf(const QString& rowName) {
        // The name belongs to the check box, and its parent is the whole row. The point lies 20
        // pixels in from the right edge at half the height. Tests that want to open a rule step
        // 200 pixels to the left of it, onto the body of the row.
        QQuickItem* row = screen->get(rowName).parentItem();
        return row->mapToScene(QPointF(row->width() - 20, row->height() / 2)).toPoint();
    }

    void confirm() { screen->click("Confirm"); }

    /// Select all selects everything, and with everything selected clears the selection; then everything is deleted
    /// while the database refuses, which brings the rules back.
    void selectAllAndFailToDelete(const RuleList& list, Task<> (*opener)(const QObject*)) {
        for (const QString line : {"DOMAIN,a.example,DIRECT", "DOMAIN,b.example,DIRECT"}) {
            // A new rule goes to the front of its list, so b ends up above a.
            await(putRule(&container(), list, parseRuleLine(line)));
        }
        open(opener);
        // The button belongs to the selection bar, which appears only while something is selected.
        EXPECT_FALSE(screen->shows("Select all"));
        screen->click("DOMAIN a.example");
        // One of two rules is selected, so the first press selects the other as well and the
        // second press clears both.
        screen->click("Select all");
        EXPECT_TRUE(screen->shows("Select all")) << "With some selected it selects all";
        screen->click("Select all");
        EXPECT_TRUE(screen->shows("Add")) << "With all selected it clears the selection";
        EXPECT_FALSE(screen->shows("Select all"));

        screen->click("DOMAIN b.example");
        screen->click("Select all");
        screen->click("Delete");
        screen->click("Cancel");
        EXPECT_EQ(stored(list).size(), 2);
        EXPECT_TRUE(screen->shows("Select all")) << "Cancel changes nothing";

        // Older messages are dropped so that the wait below ends with the one about the failed
        // deletion.
        user.messages.clear();
        // With the database closed the deletion is bound to fail. The page is already loaded and
        // must bring its rows back by itself.
        await(database.close());
        screen->click("Delete");
        confirm();
        EXPECT_TRUE(waitUntil([&] { return !user.messages.isEmpty(); }));
        // The comma lets the screen settle before each look, as the rows return some time after
        // the message. Whether the selection is still there differs between the two lists, so the
        // callers check that.
        EXPECT_TRUE(waitUntil([&] { return screen->settle(), screen->shows("DOMAIN a.example"); }));
        EXPECT_TRUE(screen->shows("DOMAIN b.example"));
    }

    Profile profile;
};

TEST_F(OverrideScreens, EachModeShowsItsBodyAtOnce) {
    openOverride();
    EXPECT_TRUE(screen->shows("Control global added rules")) << "A new profile is in the standard mode";
    const struct {
        QString mode;
        QString shown;
        OverwriteType stored;
    } cases[] = {{"Script", "Go to configure script", OverwriteType::script},
                 {"Custom", "Quick fill", OverwriteType::custom},
                 {"Standard", "Control global added rules", OverwriteType::standard}};
    for (const auto& [mode, shown, type] : cases) {
        screen->click(mode);
        EXPECT_TRUE(screen->shows(shown)) << mode.toStdString();
        // The screen changes at once, but the stored mode follows later and has to be waited for.
        // There is one profile, so the first is the right one.
        EXPECT_TRUE(
            waitUntil([&] { return await(database.profilesDao.profiles().get()).first().overwriteType == type; }));
    }
}

TEST_F(OverrideScreens, QuickFillCopiesTheFileWithIdsOfItsOwnAndReportsWhatItLeavesOut) {
    // A type that a later core may know, written after the core has taken the file.
    QString withOdd = profileYaml;
    writeFileCreating(home.paths.profileFilePath(profile.id),
                      withOdd.replace("  - MATCH", "  - NOT-A-TYPE,odd.example,DIRECT\n  - MATCH").toUtf8());
    openOverride();
    screen->click("Custom");
    screen->click("Quick fill");
    screen->click("Cancel");
    // Cancel must leave the database as it was, without a single group.
    EXPECT_TRUE(await(database.proxyGroupsDao.proxyGroupsOfProfile(profile.id).get()).isEmpty());

    screen->click("Quick fill");
    confirm();
    EXPECT_TRUE(
        waitUntil([&] { return screen->shows("Left out, being of an unknown type:\nNOT-A-TYPE,odd.example,DIRECT"); }));
    // Closes the report of what was left out.
    confirm();
    const QList<ProxyGroup> groups = await(database.proxyGroupsDao.proxyGroupsOfProfile(profile.id).get());
    ASSERT_EQ(mapped(groups, &ProxyGroup::name), (QStringList{"Main", "Spare"})) << "Not one row for the file's one id";
    EXPECT_NE(groups[0].id, groups[1].id);
    EXPECT_EQ(groups[0].profileId, profile.id);
    // The first group gets the first order key.
    EXPECT_EQ(groups[0].order, "a0");
    const QList<Rule> rules = stored(RuleList::customOf(profile.id));
    EXPECT_EQ(mapped(rules, ruleToLine), (QStringList{"DOMAIN-SUFFIX,first.example,Main", "MATCH,DIRECT"}));
    // The offer stands only as long as the profile has no rows of its own.
    EXPECT_FALSE(screen->shows("Quick fill"));
    EXPECT_TRUE(configComesTo(true, "DOMAIN-SUFFIX,first.example,Main"));

    // A second fill replaces the rows rather than adding to them, and leaves no rule behind.
    screen->click("Rule");
    screen->press(Qt::Key_Escape);
    await(quickFillOverride(&container(), profile.id));
    // Still two rules and two groups: rows added to the old ones would make four of each.
    EXPECT_EQ(stored(RuleList::customOf(profile.id)).size(), 2);
    EXPECT_EQ(await(database.proxyGroupsDao.proxyGroupsOfProfile(profile.id).get()).size(), 2);
}

TEST_F(OverrideScreens, AQuickFillThatCannotBeWrittenSaysWhyAndKeepsItsOffer) {
    setMode(OverwriteType::custom);
    openOverride();
    // Waits until the offer is there, since the database must not close before the page has
    // loaded.
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->shows("Quick fill"); }));
    await(database.close());
    screen->click("Quick fill");
    confirm();
    EXPECT_TRUE(waitUntil([&] { return !user.messages.isEmpty(); }));
    screen->settle();
    EXPECT_TRUE(screen->shows("Quick fill"));
}

TEST_F(OverrideScreens, CustomRulesAreAddedEditedMovedAndDeletedInTheEditorSheet) {
    setMode(OverwriteType::custom);
    const RuleList list = RuleList::customOf(profile.id);
    await(putRule(&container(), list, parseRuleLine("DOMAIN,b.example,DIRECT")));
    // This one is put second and so stands first: the list begins as a, b.
    await(putRule(&container(), list, parseRuleLine("DOMAIN,a.example,REJECT")));
    openCustom();

    screen->click("Add");
    // Nothing has been typed yet, so saving must complain and keep the sheet open.
    screen->click("Save");
    EXPECT_TRUE(screen->shows("Content cannot be empty"));
    confirm();
    screen->click("Content");
    screen->type("new.example");
    screen->click("Proxy type");
    // The sheet lists types by their names with underscores, while the stored line has the hyphens
    // of the config format.
    screen->click("IP_CIDR");
    EXPECT_TRUE(screen->shows("No resolve hostname")) << "The type keeps the content and offers the options";
    screen->click("No resolve hostname");
    screen->click("Split strategy");
    screen->click("Tokyo");
    screen->click("Save");
    EXPECT_TRUE(waitUntil([&] { return storedLines(list).size() == 3; }));
    EXPECT_EQ(storedLines(list).first(), "IP-CIDR,new.example,Tokyo,no-resolve");
    // A new rule goes to the front by getting a smaller key than the first one, so the other rows
    // need no rewriting.
    EXPECT_LT(stored(list)[0].order, stored(list)[1].order);
    EXPECT_TRUE(configComesTo(true, "IP-CIDR,new.example,Tokyo,no-resolve"));

    const auto isAbove = [&](const QString& upper, const QString& lower) {
        return endOf(upper).y() < endOf(lower).y();
    };
    // The list is now new, a, b. The drop point lies 10 pixels below the middle of b, far enough
    // to count as past it. A drag without holding must still leave the order alone.
    screen->drag(endOf("IP_CIDR new.example"), endOf("DOMAIN b.example") + QPoint(0, 10));
    EXPECT_TRUE(isAbove("IP_CIDR new.example", "DOMAIN b.example")) << "A row is taken only once it has been held";
    // The same way again, but the row is held until it reports that it is being dragged, and only
    // then moved.
    EXPECT_TRUE(screen->holdAndDrag(endOf("IP_CIDR new.example"), endOf("DOMAIN b.example") + QPoint(0, 10),
                                    [&] { return isDraggingIn(screen->get("IP_CIDR new.example")); }));
    EXPECT_TRUE(isAbove("DOMAIN b.example", "IP_CIDR new.example"));
    EXPECT_FALSE(screen->shows("Edit rule")) << "Letting go of a held row opens nothing";
    EXPECT_TRUE(waitUntil([&] { return storedLines(list).last() == "IP-CIDR,new.example,Tokyo,no-resolve"; }));
    // With the new rule last, a is first again.
    EXPECT_EQ(storedLines(list).first(), "DOMAIN,a.example,REJECT") << "Only the moved rule changes";

    screen->click("DOMAIN a.example");
    EXPECT_FALSE(screen->shows("Edit rule")) << "The check box selects";
    screen->click("Select all");
    screen->click("Delete");
    confirm();
    EXPECT_TRUE(waitUntil([&] { return stored(list).isEmpty(); }));
    EXPECT_TRUE(screen->shows("Rule is empty"));
}

// Looks at the chips the way a screen reader does: targets exclude one another, while the option
// can be switched independently of them.
TEST_F(OverrideScreens, TheRuleDialogsChipsTellAssistiveTechnologyWhatIsChosen) {
    open(openAddedRules);
    screen->click("Add");
    openTypePicker();
    screen->click("IP-CIDR");
    // Switched on for this test and off again at its end, because the setting holds for the whole
    // process.
    QAccessible::setActive(true);
    const auto read = [&](const QString& name) { return QAccessible::queryAccessibleInterface(&screen->get(name)); };
    const auto chosen = [&] {
        QStringList names;
        for (const QString name : {"DIRECT", "REJECT", "MATCH", "No resolve IP"}) {
            // Every chip must offer a checked state, whether it is chosen or not; otherwise an
            // unchosen chip could not be told from a plain button.
            EXPECT_TRUE(read(name)->state().checkable) << name.toStdString();
            if (read(name)->state().checked) {
                names << name;
            }
        }
        return names;
    };
    // A new rule starts with DIRECT as its target.
    EXPECT_EQ(chosen(), QStringList{"DIRECT"});
    read("REJECT")->actionInterface()->doAction("Toggle");
    EXPECT_EQ(chosen(), QStringList{"REJECT"});
    read("No resolve IP")->actionInterface()->doAction("Toggle");
    EXPECT_EQ(chosen(), QStringList({"REJECT", "No resolve IP"}));
    // Press must do the same as Toggle. MATCH takes the place of REJECT, and the option, already
    // on, goes off.
    read("MATCH")->actionInterface()->doAction("Press");
    read("No resolve IP")->actionInterface()->doAction("Press");
    EXPECT_EQ(chosen(), QStringList{"MATCH"});
    QAccessible::setActive(false);
}

TEST_F(OverrideScreens, TheEditorSheetAsksBeforeItDropsAChangeAndDeletesAStoredRule) {
    const RuleList list = RuleList::customOf(profile.id);
    await(putRule(&container(), list, parseRuleLine("DOMAIN,kept.example,DIRECT")));
    openCustom();

    screen->get("DOMAIN kept.example");
    // Left of the row's end and away from the check box, a press opens the rule instead of
    // selecting it.
    screen->clickAt(endOf("DOMAIN kept.example") - QPoint(200, 0));
    EXPECT_TRUE(screen->shows("Edit rule"));
    screen->click("Content");
    // Select everything and delete it, which leaves the content empty: a change, but not one that
    // can be saved.
    screen->press(Qt::Key_A, Qt::ControlModifier);
    screen->press(Qt::Key_Backspace);
    screen->press(Qt::Key_Escape);
    EXPECT_TRUE(screen->shows("Data changes detected, do you want to save?"));
    // Agrees to save, which the empty content prevents.
    confirm();
    EXPECT_TRUE(screen->shows("Content cannot be empty")) << "An incomplete rule is not saved";
    // Dismisses the complaint; the sheet is still open behind it with the change in it.
    confirm();
    screen->press(Qt::Key_Escape);
    // At the same question Cancel drops the change and closes the sheet, so the stored rule stays.
    screen->click("Cancel");
    EXPECT_FALSE(screen->shows("Edit rule"));
    EXPECT_EQ(storedLines(list), QStringList{"DOMAIN,kept.example,DIRECT"});

    screen->clickAt(endOf("DOMAIN kept.example") - QPoint(200, 0));
    screen->click("Delete");
    confirm();
    EXPECT_TRUE(waitUntil([&] { return stored(list).isEmpty(); }));
}

TEST_F(OverrideScreens, TheTypePickerDescribesEveryTypeAndMarksTheRulesOwnAlone) {
    const RuleList list = RuleList::customOf(profile.id);
    await(putRule(&container(), list, parseRuleLine("GEOIP,JP,DIRECT")));
    openCustom();
    screen->clickAt(endOf("GEOIP JP") - QPoint(200, 0));
    ASSERT_TRUE(screen->shows("Edit rule"));
    screen->click("Proxy type");
    ASSERT_TRUE(screen->shows("DOMAIN_SUFFIX"));
    // Goes through the enumeration itself, so a type added without a row or without a description
    // fails here.
    for (const RuleAction action : valuesOf<RuleAction>()) {
        const QQuickItem& row = screen->get(nameOf(action));
        EXPECT_FALSE(row.property("subtitle").toString().isEmpty()) << nameOf(action).toStdString();
        EXPECT_EQ(row.property("selected").toBool(), action == RuleAction::GEOIP) << nameOf(action).toStdString();
    }
    EXPECT_EQ(screen->get("GEOIP").property("subtitle"), "Match IP's country code");
    EXPECT_EQ(screen->get("SUB_RULE").property("subtitle"),
              "Match to sub-rule, pay attention to the use of parentheses");

    screen->click("Back");
    ASSERT_TRUE(screen->shows("Edit rule"));
    // Escape closes the sheet without a question only if nothing has changed, which shows that
    // opening the picker and going back left the rule alone.
    screen->press(Qt::Key_Escape);
    EXPECT_FALSE(screen->shows(messages::dataChangedSave())) << "Going back chose nothing";
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows("Edit rule"); }));
    EXPECT_EQ(storedLines(list), QStringList{"GEOIP,JP,DIRECT"});
}

TEST_F(OverrideScreens, ATapBesideTheEditorSheetAsksAboutAnOpenPickerAndThenAboutTheChanges) {
    const RuleList list = RuleList::customOf(profile.id);
    await(putRule(&container(), list, parseRuleLine("DOMAIN,kept.example,DIRECT")));
    openCustom();
    // A point outside the sheet.
    const QPoint beside{100, 300};

    screen->clickAt(endOf("DOMAIN kept.example") - QPoint(200, 0));
    ASSERT_TRUE(screen->shows("Edit rule"));
    screen->clickAt(beside);
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows("Edit rule"); })) << "Unchanged, it just goes";

    screen->clickAt(endOf("DOMAIN kept.example") - QPoint(200, 0));
    screen->click("Split strategy");
    screen->click("REJECT");
    // Opens the picker again after REJECT was chosen, so that an open picker and an unsaved change
    // are there together.
    screen->click("Split strategy");
    ASSERT_TRUE(screen->shows("Basic strategy"));
    screen->clickAt(beside);
    ASSERT_TRUE(screen->shows(messages::confirmExitWindow()));
    screen->click("Cancel");
    EXPECT_TRUE(screen->shows("Basic strategy")) << "Cancel keeps the picker open";
    EXPECT_FALSE(screen->shows(messages::dataChangedSave()));

    screen->clickAt(beside);
    // Confirming closes the picker only. The editor's own question follows, as the change to
    // REJECT is still unsaved.
    confirm();
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->shows(messages::dataChangedSave()); }))
        << "The editor still asks about its change";
    // Here Cancel means not saving: the sheet goes and the rule keeps DIRECT.
    screen->click("Cancel");
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows("Edit rule"); }));
    EXPECT_EQ(storedLines(list), QStringList{"DOMAIN,kept.example,DIRECT"}) << "Not saved";

    screen->clickAt(endOf("DOMAIN kept.example") - QPoint(200, 0));
    screen->click("Split strategy");
    screen->click("REJECT");
    screen->clickAt(beside);
    // The same change once more, with the picker already closed, so the one question is about
    // saving, and this time it is saved.
    confirm();
    EXPECT_TRUE(waitUntil([&] { return storedLines(list) == QStringList{"DOMAIN,kept.example,REJECT"}; }));
    EXPECT_FALSE(screen->shows("Edit rule"));
}

TEST_F(OverrideScreens, ARuleSavedAsThePageClosesStillReachesTheCore) {
    setMode(OverwriteType::custom);
    // The text was never in the file, so this passes at once. What counts is the clock step and
    // the wait for applies inside: an apply left over from the change of mode could otherwise
    // carry the new rule to the core.
    ASSERT_TRUE(configComesTo(false, "leaving.example")) << "The mode's own apply is over";
    openCustom();
    screen->click("Add");
    screen->click("Content");
    screen->type("leaving.example");
    screen->click("Split strategy");
    screen->click("DIRECT");

    // Another connection holds the file, so that the write waits while the page and the profile's scope close.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(home.paths.databasePath().toUtf8().constData(), &holder), SQLITE_OK);
    // An exclusive transaction keeps other connections from writing until it ends, so the save
    // stays pending for as long as the test wants.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QTest::mouseClick(&screen->window(), Qt::LeftButton, {}, TestWindow::centreOf(screen->get("Save")));
    screen->press(Qt::Key_Escape);
    EXPECT_FALSE(screen->shows("Add")) << "The page has gone";
    // Releases the file. Only now can the save go through, with the page already gone.
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    EXPECT_TRUE(waitUntil([&] { return storedLines(RuleList::customOf(profile.id)).size() == 1; }));
    // The row alone is not enough: the apply that follows the write must also happen without the
    // page.
    EXPECT_TRUE(configComesTo(true, "DOMAIN,leaving.example,DIRECT"));
}

TEST_F(OverrideScreens, GlobalRulesAreEditedInTheDialogAndSwitchedOffForOneProfile) {
    open(openAddedRules);
    screen->click("Add");
    // The empty dialog must refuse and stay open. Unlike in the editor sheet, the complaint needs
    // no dismissing, and the test goes straight on to the content.
    confirm();
    EXPECT_TRUE(screen->shows("Content cannot be empty"));
    EXPECT_TRUE(screen->shows("Add rule"));
    screen->click("Content");
    screen->type("global.example");
    screen->click("REJECT");
    confirm();
    EXPECT_TRUE(waitUntil([&] { return !stored(RuleList::global()).isEmpty(); }));
    // The first rule of an empty list gets this key.
    EXPECT_EQ(stored(RuleList::global()).first().order, "a0");
    EXPECT_TRUE(configComesTo(true, "DOMAIN,global.example,REJECT"));

    screen->click("Add");
    openTypePicker();
    screen->click("IP-CIDR");
    screen->click("Content");
    screen->type("10.0.0.0/8");
    screen->click("No resolve IP");
    confirm();
    EXPECT_TRUE(waitUntil([&] { return stored(RuleList::global()).size() == 2; }));
    // No target was chosen, so the default DIRECT is stored, and the new rule stands in front.
    EXPECT_EQ(storedLines(RuleList::global()).first(), "IP-CIDR,10.0.0.0/8,DIRECT,no-resolve");
    // To stand in front of a0 the new key has to sort below it.
    EXPECT_LT(stored(RuleList::global())[0].order, "a0");

    screen->click("DOMAIN global.example");
    EXPECT_TRUE(screen->shows("Select all"));
    screen->press(Qt::Key_Escape);
    EXPECT_TRUE(screen->shows("Add")) << "Back with a selection only clears it";
    EXPECT_TRUE(screen->shows("Added rules"));
    screen->press(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows("Added rules"); })) << "and then leaves";

    // Leaves the first page altogether, so that the names looked for below belong to the next one.
    screen.reset();
    window.reset();
    openOverride();
    screen->click("Control global added rules");
    // In the list of one profile, a press on a global rule switches it off for that profile. Off
    // is stored as an id in a table of disabled rules, and the rule itself is not touched.
    screen->click("DOMAIN,global.example,REJECT");
    EXPECT_TRUE(waitUntil([&] { return await(database.rulesDao.disabledRuleIds(profile.id).get()).size() == 1; }));
    // The text was in the file before, so this wait proves that it was taken out.
    EXPECT_TRUE(configComesTo(false, "global.example"));
    EXPECT_EQ(stored(RuleList::global()).size(), 2) << "The rule stays for the other profiles";
    screen->click("DOMAIN,global.example,REJECT");
    EXPECT_TRUE(waitUntil([&] { return await(database.rulesDao.disabledRuleIds(profile.id).get()).isEmpty(); }));
    EXPECT_TRUE(configComesTo(true, "DOMAIN,global.example,REJECT"));
}

TEST_F(OverrideScreens, TheDialogKeepsTheRuleSetAndSubRuleOfAStoredRule) {
    const RuleList list = RuleList::global();
    // Two types that keep a part in a field of their own: the rule set in ruleProvider and the sub
    // rule in subRule. The dialog has only a content and a target, so it shows these parts there
    // and must put them back where they came from.
    for (const QString line : {"RULE-SET,ads,REJECT", "SUB-RULE,(NETWORK,tcp),streaming"}) {
        await(putRule(&container(), list, parseRuleLine(line)));
    }
    const QList<Rule> before = stored(list);
    open(openAddedRules);

    screen->clickAt(endOf("RULE_SET ads") - QPoint(200, 0));
    ASSERT_TRUE(screen->shows("Edit rule"));
    EXPECT_EQ(screen->get("Content").property("text").toString(), "ads") << "The rule set stands in the content";
    // Changes nothing but the option, so the rule set has to survive the save unaided.
    screen->click("No resolve IP");
    confirm();
    EXPECT_TRUE(waitUntil([&] { return storedLines(list).contains("RULE-SET,ads,REJECT,no-resolve"); }));

    screen->clickAt(endOf("SUB_RULE (NETWORK,tcp)") - QPoint(200, 0));
    ASSERT_TRUE(screen->shows("Edit rule"));
    // The sub rule stands in the field for the target.
    EXPECT_EQ(screen->get("Rule target").property("text").toString(), "streaming");
    screen->click("Content");
    // Selects the old content so that typing replaces it.
    screen->press(Qt::Key_A, Qt::ControlModifier);
    screen->type("(NETWORK,udp)");
    confirm();
    EXPECT_TRUE(waitUntil([&] { return storedLines(list).contains("SUB-RULE,(NETWORK,udp),streaming"); }));

    const QList<Rule> after = stored(list);
    ASSERT_EQ(after.size(), 2);
    // The rows are compared by position, so a rule that was stored as new or moved to another
    // place fails here.
    for (qsizetype index = 0; index < 2; ++index) {
        EXPECT_EQ(after[index].id, before[index].id);
        EXPECT_EQ(after[index].order, before[index].order) << "Each keeps its place";
        EXPECT_EQ(after[index].ruleProvider, before[index].ruleProvider);
        EXPECT_EQ(after[index].subRule, before[index].subRule);
    }
}

TEST_F(OverrideScreens, ARuleGivenAnotherTypeKeepsOnlyWhatThatTypeUses) {
    const RuleList list = RuleList::global();
    for (const QString line : {"RULE-SET,ads,REJECT", "SUB-RULE,(NETWORK,tcp),streaming"}) {
        await(putRule(&container(), list, parseRuleLine(line)));
    }
    open(openAddedRules);
    // Both rules become DOMAIN rules without any other change.
    for (const QString row : {"RULE_SET ads", "SUB_RULE (NETWORK,tcp)"}) {
        screen->clickAt(endOf(row) - QPoint(200, 0));
        ASSERT_TRUE(screen->shows("Edit rule"));
        openTypePicker();
        screen->click("DOMAIN");
        confirm();
        EXPECT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows("Edit rule"); }));
    }
    // Both sides are sorted, since the order does not matter here. What the dialog showed is kept
    // under the new type: ads turns into the content and streaming into the target.
    const auto linesAre = [&](QStringList lines) {
        QStringList actual = storedLines(list);
        actual.sort();
        lines.sort();
        return actual == lines;
    };
    EXPECT_TRUE(waitUntil([&] { return linesAre({"DOMAIN,ads,REJECT", "DOMAIN,(NETWORK,tcp),streaming"}); }))
        << storedLines(list).join(" | ").toStdString();
    for (const Rule& rule : stored(list)) {
        // The line alone would not show a leftover, so the fields that a DOMAIN rule does not use
        // are checked for being empty.
        EXPECT_EQ(rule.ruleProvider, std::nullopt) << ruleToLine(rule).toStdString();
        EXPECT_EQ(rule.subRule, std::nullopt) << ruleToLine(rule).toStdString();
    }
}

TEST_F(OverrideScreens, TheTypePickerOpenedFromTheRuleDialogScrollsByTheWheel) {
    open(openAddedRules);
    screen->click("Add");
    openTypePicker();
    const double before = screen->scrolledAround("DOMAIN");
    // A negative count turns the wheel towards the end of the list. The position must grow by
    // clearly more than a nudge, hence the 100.
    screen->wheel("DOMAIN", -8);
    EXPECT_GT(screen->scrolledAround("DOMAIN"), before + 100);
}

TEST_F(OverrideScreens, AProfilesAddedRulesGoInFrontOfItsOwn) {
    openOverride();
    screen->click("Add");
    screen->click("Content");
    screen->type("added.example");
    confirm();
    const RuleList list = RuleList::addedOf(profile.id);
    EXPECT_TRUE(waitUntil([&] { return storedLines(list) == QStringList{"DOMAIN,added.example,DIRECT"}; }));
    EXPECT_TRUE(configComesTo(true, "added.example"));
    const QString config = QString::fromUtf8(readFile(home.paths.coreConfigPath()));
    // Rules are tried from the top, so an added rule must come first to have an effect. A missing
    // text would give -1 and pass here, which the wait above rules out for the added one.
    EXPECT_LT(config.indexOf("added.example"), config.indexOf("first.example"));

    screen->click("DOMAIN added.example");
    EXPECT_TRUE(screen->shows("Select all"));
    screen->press(Qt::Key_Escape);
    EXPECT_TRUE(screen->shows("Add")) << "Back only clears the selection";
    EXPECT_TRUE(screen->shows("Override"));
}

TEST_F(OverrideScreens, ARefusedWritePutsTheListBackAndSaysWhy) {
    const RuleList list = RuleList::global();
    await(putRule(&container(), list, parseRuleLine("DOMAIN,kept.example,DIRECT")));
    open(openAddedRules);
    // Closed only after the page has opened, so the list is loaded and only the write can fail.
    await(database.close());
    screen->click("Add");
    screen->click("Content");
    screen->type("lost.example");
    confirm();
    EXPECT_TRUE(waitUntil([&] { return !user.messages.isEmpty(); }));
    EXPECT_TRUE(screen->shows("DOMAIN kept.example"));
    // The new rule may be shown while it is being written, but it must not stay after the failure.
    EXPECT_FALSE(screen->shows("DOMAIN lost.example"));
}

TEST_F(OverrideScreens, SelectAllTurnsTheCustomSelectionOverAndAFailedDeletionHasLetGoOfIt) {
    // For a custom list the selection is already gone when the deletion fails, so the rows come
    // back unselected.
    selectAllAndFailToDelete(RuleList::customOf(profile.id),
                             [](const QObject* context) { return openCustomRules(context, openedProfile); });
    EXPECT_FALSE(screen->shows("Select all"));
    EXPECT_TRUE(screen->shows("Add"));
}

TEST_F(OverrideScreens, SelectAllTurnsTheGlobalSelectionOverAndAFailedDeletionKeepsIt) {
    // For the global list the selection outlasts the failure, so the bar is still there and the
    // deletion can be tried again.
    selectAllAndFailToDelete(RuleList::global(), openAddedRules);
    EXPECT_TRUE(screen->shows("Select all"));
    EXPECT_FALSE(screen->shows("Add"));
}

TEST_F(OverrideScreens, AMoveWhoseKeyCannotBeMadeChangesNothing) {
    const RuleList list = RuleList::global();
    // Held until the end of the test, so that the list has a listener throughout and its current
    // rules can be read between the moves.
    const Subscription watching = container().listen(list.provider(), [] {});
    for (const QString key : {"a1", "a1", "a2"}) {
        Rule rule = parseRuleLine("DOMAIN," + key + ".example,DIRECT");
        rule.order = key;
        // Written straight to the table, because the test needs exactly these keys, two of them
        // equal.
        await(database.rulesDao.putRuleWithLink(rule));
    }
    EXPECT_TRUE(waitUntil([&] { return currentRules(container(), list).size() == 3; }));
    const QList<Rule> before = currentRules(container(), list);
    // The third rule would go between the two with the key a1, and no key sorts between equal
    // ones. The move has to fail before the list shown has changed.
    EXPECT_ANY_THROW(await(moveRule(&container(), list, 2, 1))) << "Between two equal keys";
    EXPECT_EQ(currentRules(container(), list), before);

    // Two quick moves: the second one's key is made from the first one's.
    spawn(moveRule(&container(), list, 0, 2));
    await(moveRule(&container(), list, 0, 2));
    const QList<Rule> shown = currentRules(container(), list);
    // Both the order of the rules and their keys must agree between the database and the list
    // shown; if the second move had used an old key, the two could differ.
    EXPECT_EQ(mapped(stored(list), &Rule::id), mapped(shown, &Rule::id));
    EXPECT_EQ(mapped(stored(list), &Rule::order), mapped(shown, &Rule::order));
}

} // namespace
} // namespace veltora::test
