/*
 * Drives the QML controls and the theme in a window, as a pointer, a keyboard and a screen reader
 * would, and checks what they show, do and report. A test builds its page from a QML string with
 * show(), acts on items by name through user, and reads or changes the page with evaluate(), which
 * works in the scope of the page's root. Theme tests change providers in container instead and
 * look at theme values and grabbed pixels. Whether accessibility is active is state of the whole
 * process, so tests that switch it on by hand switch it off at their end. Where events matter, an
 * AssistiveTechnology object has to exist before the action whose events are counted.
 */
#include "state/appearance.h"
#include "state/settings.h"
#include "support/kit/assistive_technology.h"
#include "support/kit/kit_test.h"
#include "ui_kit/theme/theme_data.h"

#include <QAccessible>
#include <QFont>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace veltora::test {
namespace {

using ControlsTest = KitTest;

TEST_F(ControlsTest, EveryButtonAnswersThePointerTheKeyboardAndAssistiveTechnology) {
    // Calls the accessible action directly, past pointer and key handling, so a disabled control
    // has to refuse it by itself. The interface is looked up anew each time, because every round
    // of the loop shows a new page.
    const auto pressAccessibly = [&] {
        QAccessible::queryAccessibleInterface(&user->get("It"))->actionInterface()->doAction("Press");
    };
    // The strings leave their last brace open: the template below appends the click handler and
    // closes both the control and the root. All are named "It", so the same steps fit each type.
    for (const char* type : {"Button { text: 'It'", "IconButton { text: 'It'; iconName: 'add'", "Toggle { text: 'It'",
                             "CheckBox { text: 'It'", "CommonChip { text: 'It'", "ListItem { title: 'It'",
                             "ExtendedActionButton { text: 'It'; iconName: 'add'",
                             "CommonCard { Accessible.name: 'It'; pressable: true; width: 99; height: 99"}) {
        show(QString("Item { id: root; property int presses; %1; onClicked: root.presses++ } }").arg(type));
        // Focus has to come from the Tab key, since visualFocus is true only for focus gained by
        // keyboard. Space and Return below then go to this control.
        user->press(Qt::Key_Tab);
        EXPECT_EQ(user->get("It").property("visualFocus"), true) << type;
        user->press(Qt::Key_Space);
        user->press(Qt::Key_Return);
        user->click("It");
        pressAccessibly();
        // One press each from Space, Return, the pointer and the accessible action makes 4. A
        // control that answered one of them twice, or missed one, would give another number.
        EXPECT_EQ(evaluate("presses"), 4) << type;
        const auto isDisabled = [&] {
            return QAccessible::queryAccessibleInterface(&user->get("It"))->state().disabled;
        };
        EXPECT_FALSE(isDisabled()) << type;

        evaluate("children[0].enabled = false");
        user->click("It");
        pressAccessibly();
        // The count stays at 4: neither the click nor the accessible press gets through to a
        // disabled control.
        EXPECT_EQ(evaluate("presses"), 4) << type;
        EXPECT_TRUE(isDisabled()) << type;
        // Also where it is its parent that is disabled.
        evaluate("children[0].enabled = true; enabled = false");
        // The control's own flag was set back to true first, so the disabled state can come only
        // from the parent.
        EXPECT_TRUE(isDisabled()) << type;
    }
}

TEST_F(ControlsTest, ATextThatChangesTheSizeOrWeightOfItsStyleKeepsItsTypeface) {
    // Sets part of the font in both QML forms, the dotted property and the grouped block. Either
    // could replace the whole font of the style and lose its families.
    show(R"(Item {
        Label { text: "Sized"; font.pixelSize: 31 }
        Label { text: "Weighed"; font { pixelSize: 31; weight: Font.Bold } }
    })");
    for (const int index : {0, 1}) {
        const QFont font = evaluate(QString("children[%1].font").arg(index)).value<QFont>();
        EXPECT_EQ(font.pixelSize(), 31) << index;
        EXPECT_EQ(font.families(), evaluate("Theme.bodyMedium").value<QFont>().families()) << index;
    }
}

TEST_F(ControlsTest, AMenuEntersSubMenusAndSkipsWhatIsDisabled) {
    show(R"(Item {
        id: root
        property string chosen
        IconButton {
            x: 400; text: "More"; iconName: "more_vert"
            onClicked: menu.open()
            CommonPopupMenu {
                id: menu
                ActionItem { text: "Off"; enabled: false; onTriggered: root.chosen += text }
                ActionItem { text: "Export"; ActionItem { text: "File"; onTriggered: root.chosen += text } }
                ActionItem { text: "Delete"; danger: true; onTriggered: root.chosen += text }
            }
        }
    })");
    // Looks through the button's resources for an object whose count is 1. That finds a tooltip
    // still waiting to open, which can't yet be found on screen by its name.
    const auto hasTooltip = [&] {
        return evaluate("Array.from(children[0].resources).some(hint => hint.count === 1)").toBool();
    };
    user->hover("More");
    EXPECT_TRUE(hasTooltip());
    // A window that goes, as at quit, takes the waiting tooltip with it.
    window->hide();
    EXPECT_FALSE(hasTooltip()) << "A tooltip waits to open in a window that has gone.";
    window->show();
    user->settle();
    user->click("More");
    EXPECT_FALSE(hasTooltip()) << "The menu stands where the tooltip would.";
    // Clicking the disabled item must neither add to chosen nor close the menu, as the next click
    // needs "Export" still on show.
    user->click("Off");
    user->click("Export");
    // The entries of the sub-menu take the place of the outer ones, so "Delete" is gone while
    // "File" is offered. Picking "File" then closes the whole menu.
    EXPECT_FALSE(user->shows("Delete"));
    user->click("File");
    EXPECT_FALSE(user->shows("File"));

    user->click("More");
    // Down passes over the disabled "Off" to "Export", Return enters its sub-menu and Escape goes
    // back one level without closing the menu. Two more Downs end on "Delete", which Return picks.
    for (const Qt::Key key :
         {Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
        user->press(key);
    }
    // "File" comes from the pointer round and "Delete" from the keys. "Off" in the string would
    // mean that a disabled item had been triggered.
    EXPECT_EQ(evaluate("chosen"), "FileDelete");
    // Closing the menu has to hand the focus back to the button that opened it, or a keyboard user
    // would lose their place.
    EXPECT_EQ(user->focusedName(), "More");
}

TEST_F(ControlsTest, TheScaffoldSearchesAndKeepsKeywords) {
    show(R"(CommonScaffold { title: "Logs"; searchable: true; Item {} })");
    user->click("Search");
    // Nothing is clicked between "Search" and the typing, so opening the search must also focus
    // its field.
    user->type("dns");
    EXPECT_EQ(evaluate("query"), "dns");
    user->click("Clear");
    // Typed straight after "Clear", so clearing has to empty the field and leave the focus in it.
    // A field that wasn't emptied would give "dnsx".
    user->type("x");
    EXPECT_EQ(evaluate("query"), "x");
    user->press(Qt::Key_Escape);
    // Checks two things in one string: an empty query followed by isSearching as "false". A query
    // left behind would stand in front of it.
    EXPECT_EQ(evaluate("query + isSearching"), "false");

    // "tcp" is added twice but kept once. Were the duplicate stored, removing one would leave the
    // other beside "udp".
    evaluate("['tcp', 'udp', 'tcp'].forEach(addKeyword)");
    user->click("Remove tcp");
    EXPECT_EQ(evaluate("keywords.join()"), "udp");
}

TEST_F(ControlsTest, AnEmptyPageKeepsItsTextClearOfItsFloatingButtonInALowWindow) {
    show(R"(CommonScaffold {
        id: page
        title: "Profiles"
        floatingButton: ExtendedActionButton { text: "Add profile"; iconName: "add" }
        EmptyStateView {
            bottomInset: page.floatingInset
            text: "No profiles yet. Add one from a file, an address or a picture of one"
        }
    })",
         {380, 400});
    // The text and the button have different parents, so their rectangles are compared in scene
    // coordinates.
    const auto rectOf = [](const QQuickItem& item) { return item.mapRectToScene({0, 0, item.width(), item.height()}); };
    const QRectF text = rectOf(user->get("No profiles yet. Add one from a file, an address or a picture of one"));
    // Both ends matter: in a window 400 high, moving the text up to clear the button could push it
    // above 56 at the top.
    EXPECT_GT(text.top(), 56);
    EXPECT_LE(text.bottom(), rectOf(user->get("Add profile")).top());
}

TEST_F(ControlsTest, APasswordIsHiddenFromViewAndFromCopyingUntilRevealed) {
    show(R"(Item { TextField { label: "Password"; isPassword: true } })");
    user->click("Password");
    user->type("hunter2");
    // Selects the whole text first, so that "Copy" is disabled because this is a password and not
    // for want of a selection.
    user->press(Qt::Key_A, Qt::ControlModifier);
    // Looks for "hunter" rather than the full text, so a field that masks just the last character
    // fails too.
    EXPECT_FALSE(user->get("Password").property("displayText").toString().contains("hunter"));
    user->click("Password", Qt::RightButton);
    EXPECT_FALSE(user->get("Copy").isEnabled());
    // Closes the context menu, which would otherwise be in the way of the next click.
    user->press(Qt::Key_Escape);

    user->click("Show password for Password");
    EXPECT_EQ(user->get("Password").property("displayText"), "hunter2");
}

TEST_F(ControlsTest, ARowThatOnlyInformsReadsAsTextAndOneThatOpensAsAButton) {
    show(R"(Column {
        ListItem { title: "User-Agent"; subtitle: "Default"; pressable: false }
        ListItem { title: "Open" }
    })");
    AssistiveTechnology technology;
    // Both rows are of the same type. With pressable false a row loses the button role and also
    // its actions, SetFocus included, while the second row shows that being pressable is the
    // default.
    QAccessibleInterface* info = QAccessible::queryAccessibleInterface(&user->get("User-Agent"));
    EXPECT_EQ(info->role(), QAccessible::StaticText);
    EXPECT_EQ(info->text(QAccessible::Description), "Default");
    EXPECT_EQ(info->actionInterface()->actionNames(), QStringList());
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(&user->get("Open"));
    EXPECT_EQ(row->role(), QAccessible::Button);
    EXPECT_EQ(row->actionInterface()->actionNames(), QStringList({"Press", "SetFocus"}));
}

TEST_F(ControlsTest, ASliderTellsItsRangeAndValue) {
    show(R"(Slider { Accessible.name: "Text size"; from: 0.8; to: 1.4; value: 1.1 })");
    // Accessibility is switched on before the interface is asked for, so the slider is read as it
    // would be with a reader running.
    QAccessible::setActive(true);
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(&user->get("Text size"))->valueInterface();
    // ASSERT rather than EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 0.8);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 1.4);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 1.1);
    QAccessible::setActive(false);
}

TEST_F(ControlsTest, ADisabledSliderReadsDisabledAndOffersNothingToDo) {
    show(R"(Slider { Accessible.name: "Text size"; from: 0.8; to: 1.4; value: 1.1; enabled: false })");
    QAccessible::setActive(true);
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(&user->get("Text size"));
    EXPECT_TRUE(slider->state().disabled);
    EXPECT_EQ(slider->actionInterface()->actionNames(), QStringList());
    // A reader on AT-SPI is offered what the bridge adds to anything with a value, and told whether it worked.
    EXPECT_EQ(bridgeActions(slider), QStringList());
    // These must report failure, not just do nothing, since the result is what the reader is told.
    EXPECT_FALSE(doBridgeAction(slider, QAccessibleActionInterface::increaseAction()));
    EXPECT_FALSE(doBridgeAction(slider, QAccessibleActionInterface::decreaseAction()));
    // Goes past the list of offered actions and asks for the step directly. The value must still
    // be 1.1 afterwards.
    slider->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_DOUBLE_EQ(evaluate("value").toDouble(), 1.1);
    // The same interface pointer is used before and after, so it has to follow the item's current
    // state instead of what held when it was made.
    evaluate("enabled = true");
    EXPECT_FALSE(slider->state().disabled);
    // Counts the action instead of looking for it: a slider that named it a second time would give
    // 2. The bridge's own list is held to the same below.
    EXPECT_EQ(slider->actionInterface()->actionNames().count(QAccessibleActionInterface::increaseAction()), 1);
    EXPECT_EQ(bridgeActions(slider).count(QAccessibleActionInterface::increaseAction()), 1);
    ASSERT_NE(slider->valueInterface(), nullptr);
    // The other way in for a reader: setting a number outright. 1.3 lies within the range of 0.8
    // to 1.4, so it must arrive unchanged.
    slider->valueInterface()->setCurrentValue(1.3);
    EXPECT_DOUBLE_EQ(evaluate("value").toDouble(), 1.3);
    QAccessible::setActive(false);
}

TEST_F(ControlsTest, ALinkOffersEachActionOnceAndPressOpensItOnce) {
    // Uses a bare Item with the Accessible attached properties, so the result doesn't depend on
    // any control of the kit. The press handler counts on the root, which is the parent.
    show(R"(Item {
        property int opened
        Item {
            width: 60
            height: 20
            activeFocusOnTab: true
            Accessible.role: Accessible.Link
            Accessible.name: "The guide"
            Accessible.focusable: true
            Accessible.onPressAction: parent.opened++
        }
    })");
    QAccessible::setActive(true);
    QAccessibleActionInterface* link =
        QAccessible::queryAccessibleInterface(&user->get("The guide"))->actionInterface();
    const QStringList actions = link->actionNames();
    EXPECT_EQ(actions.count(QAccessibleActionInterface::pressAction()), 1) << actions.join(',').toStdString();
    QStringList distinct = actions;
    // removeDuplicates() returns how many entries it took out, so 0 means that the names were
    // already distinct.
    EXPECT_EQ(distinct.removeDuplicates(), 0) << actions.join(',').toStdString();
    link->doAction(QAccessibleActionInterface::pressAction());
    // 0 would mean that the press never reached the handler, 2 that it was delivered twice.
    EXPECT_EQ(evaluate("opened"), 1);
    QAccessible::setActive(false);
}

TEST_F(ControlsTest, EachPasswordOfAFormIsShownByAButtonNamedAfterIt) {
    show(R"(Column {
        TextField { label: "New password"; isPassword: true }
        TextField { label: "Repeat password"; isPassword: true }
    })");
    // The label is part of the button's name, which lets a reader tell the two buttons apart.
    // Pressing one turns its own name to "Hide" and leaves the other field hidden.
    user->click("Show password for Repeat password");
    EXPECT_TRUE(user->shows("Show password for New password"));
    EXPECT_TRUE(user->shows("Hide password for Repeat password"));
}

TEST_F(ControlsTest, OnlyACutTextShowsATooltipAndTheRowBelowStillTakesTheClick) {
    // The text has an objectName and is looked up as "text". Its full wording therefore counts as
    // shown only while the tooltip is open, which the last check relies on, as the text itself is
    // still on the page then.
    show(R"(ListItem {
        property int presses
        onClicked: presses++
        TooltipText { objectName: "text"; text: "A name that is far too long"; width: 60 }
    })");
    // The text lies on top of the row and listens for hovering, yet the click must pass through it
    // to the row.
    user->click("text");
    EXPECT_EQ(evaluate("presses"), 1);
    // Aims one pixel beside the centre, so that the position differs from that of a click at the
    // centre and counts as a movement.
    QTest::mouseMove(window.get(), TestWindow::centreOf(user->get("text")) + QPoint(1, 0));
    // The tooltip opens after a delay, so its appearance is polled for.
    EXPECT_TRUE(waitUntil([&] { return user->shows("A name that is far too long"); }));

    // At a width of 400 the text is no longer cut. The pointer is still over it, so the tooltip
    // must go because of the new width and not because the hovering ended.
    user->get("text").setWidth(400);
    user->settle();
    EXPECT_FALSE(user->shows("A name that is far too long"));
}

TEST_F(ControlsTest, AFadeSwitcherDropsWhatItHasFadedOut) {
    // The second label is kept in a property, so that evaluate() can assign it to content by name.
    show(R"(FadeSwitcher {
        property Component second: Label { text: "Second" }
        content: Label { text: "First" }
    })");
    EXPECT_TRUE(user->shows("First"));
    evaluate("content = second");
    // Compares the whole list of names, so the first label must be gone and not merely covered by
    // the second.
    EXPECT_EQ(user->visibleNames(), QStringList{"Second"});
}

TEST_F(ControlsTest, AnIdleWindowDrawsNoFramesAndAHiddenIndicatorStandsStill) {
    show(R"(CommonScaffold { title: "Idle"; loading: true; ScrollColumn { SwitchListItem { title: "LAN" } } })");
    // Shows that the indicator does animate while loading. Without this the checks for stillness
    // below could pass on a page that never moves.
    EXPECT_TRUE(user->isAnimating());
    // loading stays true here, so the animation has to stop because the window is hidden.
    window->hide();
    user->settle();
    EXPECT_FALSE(user->isAnimating());

    window->show();
    evaluate("loading = false");
    // Sets off the switch's own animation, which must come to an end as well.
    user->click("LAN");
    EXPECT_FALSE(user->isAnimating());

    // A frame that is asked for is drawn once the requests before it are; none may follow it.
    const QSignalSpy frames(window.get(), &QQuickWindow::afterRendering);
    // Asks for one frame on purpose and waits for it. Frames counted beyond this one are those the
    // window drew unasked.
    window->update();
    ASSERT_TRUE(waitUntil([&] { return !frames.isEmpty(); }));
    const qsizetype drawn = frames.size();
    // A second window serves as a clock: while it draws more than 20 frames, an animation in the
    // first window would have had time to draw too. This avoids a fixed sleep.
    QQuickWindow witness;
    const QSignalSpy witnessFrames(&witness, &QQuickWindow::afterRendering);
    witness.show();
    // The comma operator asks the witness for another frame at each poll and then tests the count.
    // Without the request the witness would go idle as well.
    ASSERT_TRUE(waitUntil([&] { return witness.update(), witnessFrames.size() > 20; }));
    EXPECT_LE(frames.size() - drawn, 1); // Losing the focus to the witness may draw one.
}

using ThemeTest = KitTest;

TEST_F(ThemeTest, FollowsTheSettingsAndWhereTheyAreSilentTheSystem) {
    // Settles after each edit, so that bindings and animations are done before a colour or size is
    // read.
    const auto change = [&](auto edit) { container.update(themeSettingProvider, edit), user->settle(); };
    // Reads one pixel near the corner. The page is an empty Item, so the window's own background
    // shows there.
    const auto surface = [&] { return window->grabWindow().pixelColor(5, 5).name(); };
    show("Item { property real gap: Theme.metrics.textScaledValue(100) }");
    EXPECT_EQ(surface(), "#f5f7fb");

    container.set(systemBrightnessProvider, Brightness::dark);
    change([](ThemeProps& theme) { theme.themeMode = ThemeMode::system; });
    EXPECT_EQ(surface(), "#0f131b");
    // Joins three colours into one string, so a single comparison covers card, hairline and
    // primary.
    EXPECT_EQ(evaluate("Theme.card + Theme.hairline + Theme.primary"), "#181e29#283040#8fb0ff");
    change([](ThemeProps& theme) { theme.pureBlack = true; });
    EXPECT_EQ(surface(), "#000000");

    container.set(systemAccentColorProvider, 0xFF1677C8);
    // Replaces the whole setting, so the theme mode returns to its default and the missing primary
    // colour hands the accent to the system. The system is still dark, yet the scheme expected
    // below is the light one, so the default mode doesn't follow it.
    change([](ThemeProps& theme) { theme = {.primaryColor = std::nullopt, .pureBlack = true}; });
    EXPECT_EQ(evaluate("Theme.primary"), schemeFromSeed(0xFF1677C8, SchemeVariant::content, Brightness::light).primary);
    // pureBlack is still on, but it applies to the dark theme alone.
    EXPECT_NE(surface(), "#000000");

    // A system scale of 0.1 is held to a lower bound of 0.9, so 100 becomes 90 and not 10.
    container.set(systemTextScaleProvider, 0.1);
    EXPECT_DOUBLE_EQ(evaluate("gap").toDouble(), 90);
    // Once enabled, the user's own scale takes over from the system's. 3 is held to an upper bound
    // of 1.2, which makes 100 into 120.
    change([](ThemeProps& theme) { theme.textScale = {.enable = true, .scale = 3}; });
    EXPECT_DOUBLE_EQ(evaluate("gap").toDouble(), 120);
    // Two columns have one gap between them: 2 * 192 + 14 = 398 at this text scale.
    EXPECT_DOUBLE_EQ(evaluate("Theme.metrics.columnsWidth(2)").toDouble(), 2 * 192 + 14);
    EXPECT_EQ(evaluate("Theme.bodyLarge.pixelSize"), 21);
}

TEST_F(ThemeTest, AnIllustrationIsRecolouredWithTheAccent) {
    show("Item { EmptyIllustration { kind: EmptyIllustration.Connection } }");
    // The accent changes after the picture is on show, so a picture coloured once when it was
    // loaded would fail.
    container.update(themeSettingProvider, [](ThemeProps& theme) { theme.primaryColor = 0xFFE07835; });
    user->settle();
    // The point must lie well inside a part filled with the accent, as the match is exact and a
    // smoothed edge would miss it. If the picture is redrawn or moved, this point has to be chosen
    // again.
    EXPECT_EQ(window->grabWindow().pixelColor(125, 100), evaluate("Theme.primary").value<QColor>());
}

TEST_F(ControlsTest, AssistiveTechnologyReadsWhatIsSwitchedOnOrChosenFromTheStart) {
    // As a screen reader turns it on: before the page is made, or while it is shown.
    for (const bool isOnEarly : {true, false}) {
        // If accessibility is on early, the interfaces can come into being along with the
        // controls. If it is off, they are made later and must pick up states that were set before
        // them.
        QAccessible::setActive(isOnEarly);
        show(R"(Column {
            Toggle { text: "Switch"; value: true }
            SwitchListItem { title: "Row"; value: true }
            SwitchListItem { title: "Off row" }
            SegmentedControl { options: ["Smart", "Global"]; currentIndex: 1 }
            CommonCard { Accessible.name: "Dark"; pressable: true; isChoice: true; selected: true; width: 99; height: 40 }
            CommonCard { Accessible.name: "Light"; pressable: true; isChoice: true; width: 99; height: 40 }
            CheckBox { text: "Ticked"; value: true }
            RadioListItem { title: "English"; isCurrent: true }
            RadioListItem { title: "Russian" }
        })");
        QAccessible::setActive(true);
        const auto read = [&](const QString& name) { return QAccessible::queryAccessibleInterface(&user->get(name)); };
        // Pairs each name with the state its page sets. Controls that are off are listed too, so
        // reporting everything as checked would fail. currentIndex 1 makes "Global" the chosen
        // segment.
        for (const auto& [name, isChecked] : {std::pair{"Switch", true},
                                              {"Row", true},
                                              {"Off row", false},
                                              {"Smart", false},
                                              {"Global", true},
                                              {"Dark", true},
                                              {"Light", false},
                                              {"Ticked", true},
                                              {"English", true},
                                              {"Russian", false}}) {
            const QAccessibleInterface* control = read(name);
            // A plain button's check state is not read out.
            EXPECT_EQ(control->role(), QAccessible::CheckBox) << name << ' ' << isOnEarly;
            EXPECT_TRUE(control->state().checkable) << name << ' ' << isOnEarly;
            EXPECT_EQ(control->state().checked, isChecked) << name << ' ' << isOnEarly;
        }

        // A click only asks: what is reported follows the owner, who here keeps the switch and the segment.
        user->click("Switch");
        user->click("Smart");
        // No handler on this page changes the values, so the clicks leave "Switch" on and "Smart"
        // unchosen.
        EXPECT_TRUE(read("Switch")->state().checked);
        EXPECT_FALSE(read("Smart")->state().checked);
        // The segmented control is the fourth child of the column, so a row added above it changes
        // this index. Setting the index to 0 is the owner's answer to the click, and now "Smart"
        // reads as checked.
        evaluate("children[3].currentIndex = 0");
        EXPECT_TRUE(read("Smart")->state().checked);
        QAccessible::setActive(false);
    }
}

TEST_F(ControlsTest, EveryWayOfPressingAControlThatIsOnOrChosenDoesWhatAClickDoesOnceAndReadsTheOwnersState) {
    // `flip` is the owner of a switch, `choose` of one choice among others: choosing the chosen one keeps it.
    for (const char* control :
         {"Toggle { text: 'It'; value: root.on; onSwitched: root.flip() }",
          "CheckBox { text: 'It'; value: root.on; onSwitched: root.flip() }",
          "SwitchListItem { title: 'It'; value: root.on; onSwitched: root.flip() }",
          "CommonChip { text: 'It'; selected: root.on; switchable: true; switchedOn: selected; onClicked: root.flip() "
          "}",
          "RadioListItem { title: 'It'; isCurrent: root.on; onClicked: root.choose() }",
          "SegmentedControl { options: ['It', 'Other']; currentIndex: root.on ? 0 : 1; "
          "onPicked: index => { if (index === 0) root.choose() } }",
          "CommonCard { Accessible.name: 'It'; pressable: true; isChoice: true; selected: root.on; "
          "width: 99; height: 40; onClicked: root.choose() }"}) {
        // A new page for each control. The owner holds the state in on and counts its calls in
        // clicks, so a press that arrives twice shows up even where the state ends up right.
        show(QString(R"(Column {
            id: root
            property bool on
            property int clicks
            function flip() { clicks++; on = !on }
            function choose() { clicks++; on = true }
            %1
        })")
                 .arg(control));
        AssistiveTechnology technology;
        // Tells the two kinds of owner apart by the handler named in the control's own string, so
        // a new entry must call either flip or choose.
        const bool isChoice = QString(control).contains("choose");
        QQuickItem& item = user->get("It");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&item);
        const QStringList actions = accessible->actionInterface()->actionNames();
        // One entry of each name. Both are tried below and have to do the same as a click.
        EXPECT_EQ(actions.count("Toggle"), 1) << control << ' ' << actions.join(',').toStdString();
        EXPECT_EQ(actions.count("Press"), 1) << control << ' ' << actions.join(',').toStdString();

        const std::vector<std::pair<QString, std::function<void()>>> ways{
            {"click", [&] { user->click("It"); }},
            {"Space",
             [&] {
                 // An earlier way may have left the focus elsewhere, so it is set here before the
                 // key is sent.
                 item.forceActiveFocus(Qt::TabFocusReason);
                 user->press(Qt::Key_Space);
             }},
            {"Toggle", [&] { accessible->actionInterface()->doAction("Toggle"); }},
            {"Press", [&] { accessible->actionInterface()->doAction("Press"); }},
            {"default", [&] { accessible->actionInterface()->doAction(actions.first()); }}};
        for (const bool wasOn : {false, true}) {
            for (const auto& [way, use] : ways) {
                const std::string what = std::string(control) + ' ' + way.toStdString() + (wasOn ? " on" : " off");
                // Puts the owner in the starting state before the record is cleared. The other way
                // round, this change would be counted as one caused by the press.
                evaluate(QString("on = %1; clicks = 0").arg(wasOn ? "true" : "false"));
                technology.clear();
                use();
                const bool isOn = evaluate("on").toBool();
                EXPECT_EQ(evaluate("clicks"), 1) << what;
                // A switch that was on goes off and one that was off goes on. A choice ends on
                // from either state, since choosing what is already chosen keeps it.
                EXPECT_EQ(isOn, isChoice || !wasOn) << what;
                EXPECT_EQ(accessible->state().checked, isOn) << what;
                EXPECT_TRUE(accessible->state().checkable) << what;
                // Told once of a real change, and of nothing else.
                EXPECT_EQ(technology.changesOf(&item, "checked"),
                          isOn == wasOn ? QStringList() : QStringList{isOn ? "checked" : "not checked"})
                    << what;
            }
        }
    }
}

TEST_F(ControlsTest, AssistiveTechnologyIsToldOfEachChangeOfWhatIsSelectedOrShown) {
    show(R"(Column {
        id: root
        property int current
        property bool isOpen
        Repeater {
            model: ["First", "Second"]
            Pressable {
                required property int index
                required property string modelData
                text: modelData
                onClicked: root.current = index
                Accessible.selected: index === root.current
            }
        }
        Pressable { text: "More"; width: 80; height: 30; expandable: true; showsMore: root.isOpen; onClicked: root.isOpen = !root.isOpen }
    })");
    AssistiveTechnology technology;
    const auto accessible = [&](const QString& name) {
        return QAccessible::queryAccessibleInterface(&user->get(name));
    };
    // "First" is selected at the start, as current is 0. Pressing "Second" moves the selection, so
    // one item reports a gain and the other a loss, once each.
    accessible("Second")->actionInterface()->doAction("Press");
    EXPECT_TRUE(accessible("Second")->state().selected);
    EXPECT_EQ(std::ranges::count(technology.eventsOf(&user->get("Second")), QAccessible::SelectionAdd), 1);
    EXPECT_EQ(std::ranges::count(technology.eventsOf(&user->get("First")), QAccessible::SelectionRemove), 1);

    // Shown or hidden, not on or off.
    QAccessibleInterface* more = accessible("More");
    EXPECT_EQ(more->role(), QAccessible::Button);
    // No "Toggle" here: a button that shows and hides something has an expanded state but can't be
    // checked.
    EXPECT_EQ(more->actionInterface()->actionNames(), QStringList({"Press", "SetFocus"}));
    // The page starts closed, so the first click opens and the second closes. The order of the two
    // values follows from that.
    for (const bool isOpen : {true, false}) {
        technology.clear();
        user->click("More");
        EXPECT_TRUE(more->state().expandable) << isOpen;
        EXPECT_FALSE(more->state().checkable) << isOpen;
        EXPECT_EQ(more->state().expanded, isOpen);
        // Expanded and collapsed are separate flags, so both are checked to be opposites.
        EXPECT_EQ(more->state().collapsed, !isOpen);
        EXPECT_EQ(technology.changesOf(&user->get("More"), "expanded"),
                  QStringList{isOpen ? "expanded" : "not expanded"});
    }
}

TEST_F(ControlsTest, EachRealChangeIsToldOnceAndNothingByAControlThatAssistiveTechnologyIgnores) {
    // Listening from the start, as a screen reader does, which has the interfaces made as the controls are. `tick`
    // runs the bindings again without changing what they give, as when an owner tells of all its properties by one
    // signal.
    AssistiveTechnology technology;
    // The test for tick < 0 is never true, as tick counts up from 0. It makes each binding depend
    // on tick, so raising it evaluates them again with the same result.
    show(R"(Column {
        id: root
        property bool on
        property int tick
        SwitchListItem { title: "Row"; value: root.on || root.tick < 0 }
        Pressable { text: "Tile"; width: 80; height: 30; switchable: true; switchedOn: root.on || root.tick < 0 }
        Pressable { text: "More"; width: 80; height: 30; expandable: true; showsMore: root.on || root.tick < 0 }
        Toggle { text: "Unheard"; value: root.on; Accessible.ignored: true }
    })");
    // The ticks come once while the controls are off and once while they are on, so a needless
    // report is caught in both states.
    for (const char* change : {"tick++", "on = true", "tick++", "on = false"}) {
        technology.clear();
        evaluate(change);
        const bool isReal = QString(change).startsWith("on");
        // A real change reaches four controls and is told by three: "Row", "Tile" and "More".
        // "Unheard" switches too, but it is ignored by assistive technology. A mere tick must give
        // 0.
        EXPECT_EQ(technology.count(QAccessible::StateChanged), isReal ? 3 : 0) << change;
        if (isReal) {
            for (const char* name : {"Row", "Tile"}) {
                EXPECT_EQ(technology.changesOf(&user->get(name), "checked").size(), 1) << name << ' ' << change;
            }
            EXPECT_EQ(technology.changesOf(&user->get("More"), "expanded").size(), 1) << change;
        }
    }
}

TEST_F(ControlsTest, AControlThatIsMadeIsNotAnnouncedAsAChange) {
    // Created before the page, so that anything the controls send while they are being made is
    // recorded.
    AssistiveTechnology technology;
    show(R"(Column {
        Toggle { text: "On"; value: true }
        Toggle { text: "Off" }
        CommonCard { Accessible.name: "Chosen"; pressable: true; isChoice: true; selected: true; width: 99; height: 40 }
    })");
    // The checks cover both ways a made control could be announced: as a change of its checked
    // state and as a selection. "On" and "Chosen" start with a state that isn't the default, which
    // makes a false report likeliest.
    for (const char* name : {"On", "Off", "Chosen"}) {
        EXPECT_EQ(technology.changesOf(&user->get(name), "checked"), QStringList()) << name;
        EXPECT_EQ(std::ranges::count(technology.eventsOf(&user->get(name)), QAccessible::SelectionAdd), 0) << name;
    }
}

TEST_F(ControlsTest, AssistiveTechnologyNamesAPasswordFieldByItsLabelAndNeverReadsItsText) {
    const QString secret = "s3cret-typed";
    show(R"(Column { TextField { label: "Password"; isPassword: true } TextField { label: "Email" } })");
    // Searches the item tree depth first and returns the first text field. The lambda takes itself
    // as an argument because it has no name to call itself by. The password field stands first in
    // the column, so that is the one found.
    const auto findInput = [](const auto& self, QQuickItem* item) -> QQuickItem* {
        for (QQuickItem* child : item->childItems()) {
            // inherits() goes by class name and also matches types derived in QML, so the input is
            // found inside the kit's own TextField.
            if (QQuickItem* found = child->inherits("QQuickTextField") ? child : self(self, child)) {
                return found;
            }
        }
        return nullptr;
    };
    QQuickItem* input = findInput(findInput, &page());
    ASSERT_NE(input, nullptr);
    // Clicks by position, as the input is known here by its pointer and not by a name.
    user->clickAt(TestWindow::centreOf(*input));
    user->type(secret);
    // As a screen reader comes: after the page, with the password typed.
    QAccessible::setActive(true);

    // Run after each change of the field. An ASSERT in here leaves just this lambda, so the later
    // steps of the test still run, and when tells which round failed.
    const auto readsNoSecret = [&](const char* when) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(input);
        ASSERT_NE(field, nullptr) << when;
        EXPECT_EQ(field->text(QAccessible::Name), "Password") << when;
        EXPECT_EQ(field->role(), QAccessible::EditableText) << when;
        EXPECT_TRUE(field->state().passwordEdit) << when;
        EXPECT_EQ(field->state().focused, input->hasActiveFocus()) << when;
        // Value and description are the other texts in which the password could be read out. The
        // name was compared in full above.
        for (const QAccessible::Text kind : {QAccessible::Value, QAccessible::Description}) {
            EXPECT_FALSE(field->text(kind).contains(secret)) << when;
        }
        // The bridge forwards the events of typing, which carry the typed text, for an input with a text interface.
        EXPECT_EQ(field->textInterface(), nullptr) << when;
        // It stands where the tree leads to it, and leads back up to the window.
        QAccessibleInterface* parent = field->parent();
        ASSERT_NE(parent, nullptr) << when;
        // The link has to hold in both directions: the field names its parent, and that parent
        // must list the field among its children.
        EXPECT_GE(parent->indexOfChild(field), 0) << when;
        // Climbs until it meets a window or runs out of parents. The check after the loop then
        // tells whether it ended at this test's window.
        while (parent->parent() != nullptr && parent->role() != QAccessible::Window) {
            parent = parent->parent();
        }
        EXPECT_EQ(parent->object(), window.get()) << when;
    };
    readsNoSecret("typed");
    // Revealing the password is for the eyes alone: the reader's view must stay the same while the
    // text is shown on screen.
    user->click("Show password for Password");
    readsNoSecret("shown");
    user->click("Hide password for Password");
    user->clickAt(TestWindow::centreOf(*input));
    // Typing once more changes the text while the interface already exists, which the first round,
    // with its text typed beforehand, doesn't cover.
    user->type("!");
    readsNoSecret("hidden again");
    QAccessible::setActive(false);
}

TEST_F(ControlsTest, APasswordFieldSendsAssistiveTechnologyNoEventAboutItsText) {
    show(R"(Column { TextField { label: "Password"; isPassword: true } TextField { label: "Email" } })");
    std::vector<QQuickItem*> inputs;
    // Gathers every text field in the order of the tree, so the password comes first and the
    // e-mail field second. The check on the size guards the two indexes used below.
    const auto collect = [&](const auto& self, QQuickItem* item) -> void {
        for (QQuickItem* child : item->childItems()) {
            if (child->inherits("QQuickTextField")) {
                inputs.push_back(child);
            }
            self(self, child);
        }
    };
    collect(collect, &page());
    ASSERT_EQ(inputs.size(), 2U);
    AssistiveTechnology technology;
    // Counts the events that tell of text, caret or selection. Others, such as a change of focus,
    // are left out because a password field may send them.
    const auto textEvents = [&](const QQuickItem* input) {
        return std::ranges::count_if(technology.eventsOf(input), [](QAccessible::Event type) {
            return type == QAccessible::TextCaretMoved || type == QAccessible::TextInserted ||
                   type == QAccessible::TextRemoved || type == QAccessible::TextUpdated ||
                   type == QAccessible::TextSelectionChanged;
        });
    };
    // Both fields get the same treatment: typing inserts, Left, Home and End move the caret, and
    // Backspace removes. That gives a cause for several of the counted kinds.
    for (QQuickItem* input : inputs) {
        user->clickAt(TestWindow::centreOf(*input));
        user->type("typed");
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace}) {
            user->press(key);
        }
    }
    EXPECT_EQ(textEvents(inputs[0]), 0);
    // Where they can be read, they are sent.
    EXPECT_GT(textEvents(inputs[1]), 0);
}

} // namespace
} // namespace veltora::test
