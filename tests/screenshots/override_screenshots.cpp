/*
 * Pictures a profile's override page, its custom rules, the global rules and the scripts. The
 * fixture fills a real test database through the same calls that the screens use, then its own
 * `shoot` opens each scene in a new window for every look. What a test stores stays for its later
 * pictures, so the order of `shoot`, `addRules` and `addScripts` decides what each one shows.
 * Inside a scene, `tap` and `openRow` wait for a name, scroll to it and click.
 */
#include "l10n/messages.h"
#include "proxies/overrides/override_edits.h"
#include "proxies/overrides/scripts/scripts_model.h"
#include "proxies/proxies_screens.h"
#include "screenshots/screenshot_test.h"
#include "state/profiles/overrides.h"
#include "state/settings.h"
#include "support/kit/kit_test.h"
#include "support/state/test_program.h"

namespace veltora::test {
namespace {

const QString profileYaml = R"(proxies:
  - {name: Tokyo 02 IPLC, type: socks5, server: 127.0.0.2, port: 1}
  - {name: US Los Angeles | streaming and games, type: socks5, server: 127.0.0.3, port: 1}
proxy-groups:
  - {name: Veltora, type: select, proxies: [Tokyo 02 IPLC, US Los Angeles | streaming and games]}
  - {name: Automatic, type: url-test, proxies: [Tokyo 02 IPLC]}
rules:
  - DOMAIN-SUFFIX,example.com,Veltora
  - MATCH,DIRECT
)";

/// The override screens need the program's database, so they are shown in a window of their own.
class OverrideScreens : public testing::Test, protected TestProgram {
protected:
    // The order matters: the profile and the engine both need the program that `start` brings up,
    // and the engine takes its container.
    void SetUp() override {
        start();
        profileId = addProfile(profileYaml).id;
        engine = std::make_unique<KitEngine>(container(), windowInterface);
    }

    /// In this order: each goes in front of those already there, with a key of its own.
    void addRules(RuleList list, const QStringList& lines) {
        // Held until the function returns, so the list stays loaded while rules are put into it.
        // The wait below makes sure that the stored list has arrived before the first rule is
        // added.
        const Subscription watching = container().listen(list.provider(), [] {});
        ASSERT_TRUE(waitUntil([&] { return container().read(list.provider()).data.has_value(); }));
        // Goes from the last line to the first, because each rule lands in front of the others.
        // For A, B, C it puts C, then B, then A, and the list reads A, B, C.
        for (qsizetype index = lines.size() - 1; index >= 0; --index) {
            await(putRule(&container(), list, parseRuleLine(lines[index])));
        }
    }

    // Saves through the `onSave` of the script editor's own request, then makes the first script
    // that the query returns the chosen one of the profile. `profileId` must be set by then.
    void addScripts() {
        for (const QString label : {"Streaming fixes", "Ad blocking with a rather long name that needs two lines"}) {
            await(scriptEditorRequest(&container(), std::nullopt).onSave(nullptr, label, "const main = (c) => c;"));
        }
        const Id chosen = await(database.scriptsDao.scripts().get()).first().id;
        await(updateProfileInList(&container(), profileId, [chosen](Profile& profile) { profile.scriptId = chosen; }));
    }

    /// `show` opens the scene in a fresh window, in each look; each picture is taken once it has settled.
    void shoot(const QString& name, const std::function<void()>& show) {
        forEachLook(container(), {380, 400}, [&](const QString& look, QSize size) {
            // `screen` was built on the old window, so it goes first, before the next line
            // replaces that window.
            screen.reset();
            window = makeKitWindow(*engine, {}, "Item {}", size, home.root.path());
            screen = std::make_unique<TestWindow>(*window);
            screen->activate();
            show();
            screen->settle();
            saveScreenshot(window->grabWindow(), name + '-' + look);
        });
    }

    // Starts the task without waiting for it to end, so a test can go on to work with the opened
    // page while the task is still running.
    void open(Task<> task) {
        spawn(std::move(task));
        screen->settle();
    }
    void openOverride() { open(openProfileOverride(window.get(), profileId)); }
    void openCustom() { open(openCustomRules(window.get(), profileId)); }

    /// A tap on what has this name, once it is shown and scrolled into the window: some of it waits for the core.
    /// In a sheet the wheel turns over `scroller`, a name of what scrolls, since the window's middle may be elsewhere.
    void tap(const QString& name, const QString& scroller = {}) {
        // The comma lets the window settle before each check, so the name is looked up in an
        // up-to-date scene.
        ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->shows(name); })) << name.toStdString();
        const QRect inside(QPoint(), window->size());
        // Turns the wheel until the centre of the item lies inside the window, ten times at most.
        // Without a `scroller` the loop does not run, and only `scrollIntoView` below moves the
        // page.
        for (int turn = 0;
             !scroller.isEmpty() && turn < 10 && !inside.contains(TestWindow::centreOf(screen->get(name))); ++turn) {
            screen->wheel(scroller, -3);
        }
        screen->scrollIntoView(name);
        screen->click(name);
    }

    /// A tap on the row whose check box has this name, beside the check box.
    void openRow(const QString& rowName) {
        ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->shows(rowName); })) << rowName.toStdString();
        screen->scrollIntoView(rowName);
        // Takes the parent of the check box as the row, so the check box has to be a direct child
        // of it. The click lands at 30% of the width and half the height: in a row of 300 by 48
        // that is the point (90, 24).
        QQuickItem* row = screen->get(rowName).parentItem();
        screen->clickAt(row->mapToScene(QPointF(row->width() * 0.3, row->height() / 2)).toPoint());
    }

    // Members are destroyed from the last to the first: `screen`, then `window`, then `engine`,
    // then the interface that the engine was given. Keep this order, so that nothing outlives what
    // it was built on.
    Id profileId = 0;
    WindowUserInterface windowInterface{clock};
    std::unique_ptr<KitEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<TestWindow> screen;
};

TEST_F(OverrideScreens, OverridePageInEachMode) {
    addRules(RuleList::addedOf(profileId),
             {"DOMAIN-SUFFIX,ads.example.net,REJECT", "DOMAIN-KEYWORD,streaming-media-cdn,Veltora",
              "IP-CIDR,192.168.0.0/16,DIRECT,no-resolve"});
    shoot("override-standard", [&] { openOverride(); });
    // Comes after the standard picture and before the script one, which needs scripts to list and
    // one of them chosen.
    addScripts();
    shoot("override-script", [&] {
        openOverride();
        screen->click(messages::script());
    });
    shoot("override-custom", [&] {
        openOverride();
        screen->click(messages::overwriteTypeCustom());
    });
    shoot("override-quick-fill", [&] {
        openOverride();
        screen->click(messages::overwriteTypeCustom());
        tap(messages::quickFill());
    });
}

TEST_F(OverrideScreens, CustomRules) {
    shoot("custom-rules-empty", [&] { openCustom(); });
    // "Gone group" is no group of `profileYaml`, which has just Veltora and Automatic, so this
    // rule has a target that does not exist. The picture of the invalid target below depends on
    // it.
    addRules(RuleList::customOf(profileId),
             {"DOMAIN-SUFFIX,example.com,Veltora", "DOMAIN,a-rather-long-host-name.of-some-cdn.example.org,Automatic",
              "IP-CIDR,10.0.0.0/8,DIRECT,no-resolve", "GEOIP,CN,direct", "PROCESS-NAME,Telegram,Gone group",
              "DOMAIN-KEYWORD,tracker,REJECT", "MATCH,Veltora"});
    shoot("custom-rules", [&] { openCustom(); });
    shoot("custom-rules-selecting", [&] {
        openCustom();
        tap("GEOIP CN");
    });
    shoot("custom-rule-invalid-target", [&] {
        openCustom();
        tap(messages::tip());
    });
}

TEST_F(OverrideScreens, RuleEditorSheetAndItsPickers) {
    addRules(RuleList::customOf(profileId),
             {"IP-CIDR,10.0.0.0/8,Gone group,no-resolve", "DOMAIN,example.com,DIRECT", "RULE-SET,ads,REJECT"});
    shoot("rule-editor-new", [&] {
        openCustom();
        screen->click(messages::add());
    });
    shoot("rule-editor", [&] {
        openCustom();
        openRow("IP_CIDR 10.0.0.0/8");
    });
    const struct {
        QString name;
        // A function and not its text, so that the message is read inside the scene's step, in the
        // language of the look being pictured.
        QString (*row)();
    } pickers[] = {{"rule-type-picker", messages::proxyType}, {"rule-target-picker", messages::splitStrategy}};
    for (const auto& [name, row] : pickers) {
        shoot(name, [&] {
            openCustom();
            openRow("DOMAIN example.com");
            // The row may lie below the visible part of the sheet, so the wheel is turned over the
            // rule type, which is in the same sheet.
            tap(row(), messages::proxyType());
        });
    }
    shoot("rule-set-picker", [&] {
        openCustom();
        openRow("RULE_SET ads");
        tap(messages::ruleSet(), messages::proxyType());
    });
    shoot("rule-editor-leave", [&] {
        openCustom();
        openRow("DOMAIN example.com");
        tap(messages::content(), messages::proxyType());
        screen->press(Qt::Key_End); // A tap leaves the cursor where it landed.
        // Turns "example.com" into "example.com.org", so the editor holds an unsaved change when
        // Escape asks to leave it.
        screen->type(".org");
        screen->press(Qt::Key_Escape);
    });
}

TEST_F(OverrideScreens, GlobalRules) {
    shoot("added-rules-empty", [&] { open(openAddedRules(window.get())); });
    addRules(RuleList::global(),
             {"DOMAIN-SUFFIX,doubleclick.net,REJECT", "DOMAIN,intranet.example.com,DIRECT",
              "IP-CIDR,172.16.0.0/12,DIRECT,no-resolve", "DOMAIN-KEYWORD,streaming,Veltora", "MATCH,DIRECT"});
    shoot("added-rules", [&] { open(openAddedRules(window.get())); });
    shoot("rule-edit-dialog", [&] {
        open(openAddedRules(window.get()));
        openRow("IP_CIDR 172.16.0.0/12");
    });
    shoot("rule-edit-dialog-errors", [&] {
        open(openAddedRules(window.get()));
        screen->click(messages::add());
        // Confirms with nothing filled in, which brings up the errors of the fields.
        screen->click(messages::confirm());
    });
    shoot("rule-type-options", [&] {
        open(openAddedRules(window.get()));
        screen->click(messages::add());
        // The choice is named by its setting and its present value, so this relies on a new rule
        // starting as DOMAIN.
        screen->click(messages::choiceOfSetting(messages::ruleType(), "DOMAIN"));
    });
    // Takes the first global rule that the query returns and turns it off for this profile, so
    // that the switches are seen both on and off.
    const Id switchedOff = await(database.rulesDao.rulesOfProfileScene().get()).first().id;
    await(setGlobalRuleEnabled(&container(), profileId, switchedOff, false));
    shoot("global-rule-switches", [&] {
        openOverride();
        tap(messages::controlGlobalAddedRules());
    });
    // Added last, so that the rule is not in the pictures above.
    addRules(RuleList::global(), {"RULE-SET,ads,REJECT"});
    shoot("rule-edit-dialog-rule-set", [&] {
        open(openAddedRules(window.get()));
        openRow("RULE_SET ads");
    });
}

TEST_F(OverrideScreens, Scripts) {
    shoot("scripts-empty", [&] { open(openScripts(window.get(), std::nullopt)); });
    addScripts();
    shoot("scripts", [&] { open(openScripts(window.get(), std::nullopt)); });
    // The same list opened for a profile, where `std::nullopt` above opens it for none.
    shoot("scripts-for-profile", [&] { open(openScripts(window.get(), profileId)); });
}

} // namespace
} // namespace veltora::test
