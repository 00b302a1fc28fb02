/*
 * Starts the program with one profile and follows user scripts from the editor request through the
 * database to the configuration written for the core. SetUp stores the profile's id in a namespace
 * variable, which the page opener reads without a capture. Most outcomes are polled with
 * waitUntil, because clicks and saves take effect some time later. Scripts are added through
 * scriptEditorRequest, while choosing, renaming and deleting go through the window.
 */
#include "base/debouncer.h"
#include "base/files.h"
#include "l10n/messages.h"
#include "proxies/overrides/override_edits.h"
#include "proxies/overrides/scripts/scripts_model.h"
#include "proxies/proxies_screens.h"
#include "proxies/proxies_test.h"
#include "state/profiles/overrides.h"
#include "ui_kit/editor/code_editor.h"

namespace veltora::test {
namespace {

Id openedProfile = 0;

// Modern syntax on purpose: the script host must take what users write.
const QString script = R"(const main = ({ rules = [], ...rest }) => ({
  ...rest,
  rules: ['DOMAIN,scripted.example,DIRECT', ...rules.filter((line) => !line?.startsWith('DOMAIN-SUFFIX'))],
});
)";

class OverrideScripts : public ProxiesTest {
protected:
    void SetUp() override {
        start();
        // The script drops the DOMAIN-SUFFIX rule and keeps MATCH, so own.example vanishing from
        // the configuration shows that the filter ran.
        profile = addProfile("proxies: []\nrules: ['DOMAIN-SUFFIX,own.example,DIRECT', 'MATCH,DIRECT']\n");
        openedProfile = profile.id;
    }

    /// Whether what the core is given comes to hold the text, or not to, once the changes have settled.
    /// The clock moves only past an armed debounce: the script host runs in real time under a limit of that
    /// clock, and moving it on while the host runs would time the script out.
    bool configComesTo(bool hold, const QString& text) {
        // Each round fires a due debounce, lets the apply finish and reads the file afresh. With
        // hold false, a file not yet rewritten passes too if it lacks the text, so wait for
        // something the change adds before checking what it removes.
        return waitUntil([&] {
            clock.advanceToDue(1s);
            waitForApplies();
            return QString::fromUtf8(readFile(home.paths.coreConfigPath())).contains(text) == hold;
        });
    }

    // Reads the database row, not the copy in `profile`, which keeps the values from SetUp.
    // first() needs at least one row, which SetUp provides.
    Profile storedProfile() { return await(database.profilesDao.profiles().get()).first(); }

    Profile profile;
};

TEST_F(OverrideScripts, AScriptChosenForTheProfileShapesItsConfiguration) {
    const CodeEditorRequest added = scriptEditorRequest(&container(), std::nullopt);
    EXPECT_EQ(added.content, "");
    EXPECT_TRUE(added.titleEditable && added.importEnabled);
    EXPECT_EQ(added.languages, QList{Language::javaScript});
    EXPECT_ANY_THROW(await(added.onSave(nullptr, " ", script))) << "A script needs a name";
    // The label is stored trimmed: " Shaper " becomes "Shaper". Finding one script below also
    // shows that the refused blank name stored nothing.
    await(added.onSave(nullptr, " Shaper ", script));
    const QList<Script> scripts = await(database.scriptsDao.scripts().get());
    ASSERT_EQ(scripts.size(), 1);
    EXPECT_EQ(scripts.first().label, "Shaper");

    open([](const QObject* context) { return openProfileOverride(context, openedProfile); });
    screen->click("Script");
    screen->click("Shaper");
    EXPECT_TRUE(waitUntil([&] { return storedProfile().scriptId == scripts.first().id; }));
    EXPECT_TRUE(configComesTo(true, "DOMAIN,scripted.example,DIRECT"));
    // This comes after the wait for the scripted rule, so it looks at a configuration the script
    // has already shaped.
    EXPECT_TRUE(configComesTo(false, "own.example"));

    // Editing the chosen script applies it again.
    const CodeEditorRequest edited = scriptEditorRequest(&container(), scripts.first());
    EXPECT_EQ(await(edited.load()), script);
    QString changed = script;
    // replace() alters `changed` in place, leaving the shared `script` constant as it was for the
    // other tests.
    await(edited.onSave(nullptr, "Shaper", changed.replace("scripted.example", "edited.example")));
    EXPECT_TRUE(configComesTo(true, "DOMAIN,edited.example,DIRECT"));

    screen->click("Shaper");
    EXPECT_TRUE(waitUntil([&] { return !storedProfile().scriptId; })) << "Choosing it again leaves none";
}

TEST_F(OverrideScripts, LeavingTheEditorWithChangesAsksWhetherToSaveThem) {
    await(scriptEditorRequest(&container(), std::nullopt).onSave(nullptr, "Shaper", script));
    const Id id = await(database.scriptsDao.scripts().get()).first().id;
    open([](const QObject* context) { return openScripts(context, std::nullopt); });
    CodeEditor* editor = nullptr;
    // Opens the editor twice: once to leave it untouched, once to type at the end and leave. It
    // expects the stored text to equal `script`, so the dropped change must be tested before the
    // kept one. A failed ASSERT returns from this lambda alone, not from the test.
    const auto editWithout = [&](const QString& added) {
        screen->click(messages::edit());
        ASSERT_TRUE(waitUntil([&] {
            screen->settle();
            editor = topmostOf<CodeEditor>(window->contentItem());
            return editor != nullptr && editor->text() == script;
        }));
        screen->click(toolkitMessages::back());
        screen->settle();
        ASSERT_EQ(topmostOf<CodeEditor>(window->contentItem()), nullptr) << "Nothing changed, so nothing is asked";
        screen->click(messages::edit());
        ASSERT_TRUE(waitUntil([&] {
            screen->settle();
            editor = topmostOf<CodeEditor>(window->contentItem());
            return editor != nullptr && editor->text() == script;
        }));
        // Ctrl+End puts the cursor after the script's final newline, so the typed text is simply
        // appended and the stored result can be compared with script + "// kept".
        editor->forceActiveFocus();
        screen->press(Qt::Key_End, Qt::ControlModifier);
        screen->type(added);
        screen->click(toolkitMessages::back());
        ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->shows(messages::saveChanges()); }));
    };
    const auto editorCloses = [&] {
        return waitUntil([&] { return screen->settle(), topmostOf<CodeEditor>(window->contentItem()) == nullptr; });
    };

    editWithout("// dropped");
    screen->click(messages::cancel());
    EXPECT_TRUE(editorCloses());
    EXPECT_EQ(await(readScriptText(&container(), id)), script) << "Declining drops the change";

    editWithout("// kept");
    screen->click(messages::confirm());
    EXPECT_TRUE(editorCloses());
    EXPECT_EQ(await(readScriptText(&container(), id)), script + "// kept");
}

/// The file of the empty-state drawing on show, or nothing.
QString shownIllustration(const QQuickItem* item) {
    // Items without a source property give an empty string and are passed over. The search goes
    // depth first and stops at the first match, whose last path section is the file name.
    const QString source = item->property("source").toString();
    if (item->isVisible() && source.startsWith("image://tinted/")) {
        return source.section('/', -1);
    }
    for (const QQuickItem* child : item->childItems()) {
        if (const QString found = shownIllustration(child); !found.isEmpty()) {
            return found;
        }
    }
    return {};
}

TEST_F(OverrideScripts, TheScriptsPageRenamesAndDeletes) {
    await(scriptEditorRequest(&container(), std::nullopt).onSave(nullptr, "Old", script));
    open([](const QObject* context) { return openScripts(context, std::nullopt); });
    screen->click("Rename");
    // Selecting the old name first makes the typing replace it; otherwise the label would not be
    // exactly "New".
    screen->press(Qt::Key_A, Qt::ControlModifier);
    screen->type("New");
    screen->click("Submit");
    EXPECT_TRUE(waitUntil([&] { return await(database.scriptsDao.scripts().get()).first().label == "New"; }));
    const Id id = await(database.scriptsDao.scripts().get()).first().id;
    EXPECT_TRUE(QFile::exists(home.paths.scriptFilePath(id)));

    screen->click("Delete");
    screen->click("Confirm");
    EXPECT_TRUE(waitUntil([&] { return await(database.scriptsDao.scripts().get()).isEmpty(); }));
    // The row and the file are awaited separately, so the test does not depend on which goes
    // first.
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(home.paths.scriptFilePath(id)); }));
    EXPECT_TRUE(waitUntil([&] { return screen->shows("No Script yet"); }));
    EXPECT_EQ(shownIllustration(screen->window().contentItem()), "script.svg");
}

} // namespace
} // namespace veltora::test
