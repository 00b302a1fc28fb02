/*
 * Drives the code editor page by clicks and keys in a test window and checks what its opener gets
 * back. A test fills a request with the text, or a loader for it, and with callbacks for saving
 * and leaving, then opens it through the fixture. The fixture keeps the task that ends with the
 * page's result, the topmost editor and the saves so far, so opening again replaces the first two.
 * Imports run against a local server and a scripted file dialog, and completers let a test hold
 * back a load or an answer until the moment it needs.
 */
#include "base/completer.h"
#include "base/files.h"
#include "l10n/messages.h"
#include "proxies/editor/code_editor_model.h"
#include "proxies/proxies_test.h"
#include "support/http/test_server.h"
#include "support/kit/kit_test.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora::test {
namespace {

using Saved = QList<QStringList>;

// Notes the title and the text and does nothing to the page, so a page that saves through it stays
// open. The list is held by pointer and must outlive the task.
Task<> record(Saved* saved, QString title, QString text) {
    saved->append({title, text});
    co_return;
}

class CodeEditorPage : public ProxiesTest {
protected:
    void SetUp() override {
        // The order matters: the engine needs the container, the window needs the engine, and the
        // test window wraps the window. The root is an empty item, so whatever a test sees comes
        // from the page that it opens.
        create();
        engine = std::make_unique<KitEngine>(container(), windowInterface);
        window = makeKitWindow(*engine, {}, "Item {}", {900, 700}, home.root.path());
        screen = std::make_unique<TestWindow>(*window);
        screen->activate();
    }

    /// An editable script.
    CodeEditorRequest script(const QString& content = "let a = 1;") {
        // The save callback keeps a pointer to the fixture, so the request must not be used after
        // the test. A test that needs another save or a question on leaving replaces that member
        // before it opens the page.
        return {.title = "Script",
                .content = content,
                .languages = {Language::javaScript},
                .importEnabled = true,
                .titleEditable = true,
                .onSave = [this](const QObject*, QString title, QString text) {
                    return record(&saved, std::move(title), std::move(text));
                }};
    }

    /// Opens the editor where `context` is: in the window's own navigator unless another is named.
    void open(CodeEditorRequest request, const QObject* context = nullptr) {
        // The task ends when the page closes and carries the value that it was closed with.
        // Opening another page drops the task of the one before, so a test that needs an earlier
        // result must await it first.
        result.emplace(openCodeEditor(context != nullptr ? context : window.get(), std::move(request)));
        screen->settle();
        // Looked up after the page has settled, because the new editor must already be in the
        // window to be the topmost. The pointer is not owned here and is stale once its page has
        // closed.
        editor = topmostOf<CodeEditor>(window->contentItem());
        ASSERT_NE(editor, nullptr);
    }

    bool isEnabled(const QString& name) const { return screen->get(name).isEnabled(); }

    void typeInEditor(const QString& text) {
        editor->forceActiveFocus();
        screen->type(text);
    }

    // Each entry is clicked in turn, so a path of two, such as "External fetch" and "Import from
    // URL", goes through a submenu.
    void chooseFromMenu(const QStringList& path) {
        screen->click("More");
        for (const QString& entry : path) {
            screen->click(entry);
        }
    }

    /// What the selection menu offers, after a right click on that position of the text.
    QStringList selectionMenuAt(int position) {
        // The small offset moves the click off the edge of the character and into it. The point is
        // then mapped from the editor to the scene, where the test window clicks.
        const QPointF point = editor->positionToPoint(position) + QPointF(2, 4);
        screen->clickAt(editor->mapToScene(point).toPoint(), Qt::RightButton);
        QStringList entries;
        // The result follows the order of this list, not the order on the screen, so comparisons
        // with it say which entries there are and not how they are arranged.
        for (const QString& entry : {"Copy", "Paste", "Cut", "Select all"}) {
            if (screen->shows(entry)) {
                entries << entry;
            }
        }
        return entries;
    }

    // One of the two entries is in every menu that these tests open: a read-only page offers no
    // "Paste", and an editable one without a selection offers no "Copy". Escape is pressed only
    // with a menu open, since otherwise it would go to whatever has the focus.
    void closeMenu() {
        if (screen->shows("Paste") || screen->shows("Copy")) {
            screen->press(Qt::Key_Escape);
        }
    }

    Saved saved;
    std::optional<Task<QVariant>> result;
    CodeEditor* editor = nullptr;
};

TEST_F(CodeEditorPage, SaveIsOfferedWhileTheTitleOrTheTextDiffer) {
    open(script());
    EXPECT_FALSE(isEnabled("Save"));
    EXPECT_FALSE(editor->hasActiveFocus()) << "The editor waits to be clicked";

    typeInEditor("x");
    EXPECT_TRUE(isEnabled("Save"));
    // Taking the one typed character back restores the first text, which shows that the button
    // goes by a comparison and not by whether anything was ever typed.
    screen->press(Qt::Key_Backspace);
    EXPECT_FALSE(isEnabled("Save"));

    screen->click("Name");
    screen->press(Qt::Key_End);
    screen->type("2");
    EXPECT_TRUE(isEnabled("Save"));
    screen->click("Save");
    EXPECT_EQ(saved, (Saved{{"Script2", "let a = 1;"}}));
    EXPECT_TRUE(screen->shows("Save")) << "Saving leaves the page to its opener";
}

TEST_F(CodeEditorPage, ASaveThatClosesThePageHandsItsTextToTheOpener) {
    CodeEditorRequest request = script();
    // The route is closed with the text inside the save itself, and the task returned after it has
    // nothing left to do. The opener's result is then the edited text, not an empty value.
    request.onSave = [](const QObject* page, QString, QString text) {
        closeRoute(page, text);
        return []() -> Task<> { co_return; }();
    };
    open(std::move(request));
    typeInEditor("// ");
    screen->click("Save");
    EXPECT_EQ(await(std::move(*result)), "// let a = 1;");
}

TEST_F(CodeEditorPage, TheTitleTakesTwentyCharactersAndOnlyWhereItIsEditable) {
    for (const bool isEditable : {true, false}) {
        CodeEditorRequest request = script();
        request.titleEditable = isEditable;
        open(std::move(request));
        screen->click("Name");
        screen->press(Qt::Key_End);
        // "Script" takes 6 of the 20 characters, which leaves 14: the hyphen and the letters from
        // a to m. The rest of the alphabet is dropped. Where the title is not editable, none of it
        // arrives.
        screen->type("-abcdefghijklmnopqrstuvwxyz");
        EXPECT_EQ(screen->get("Name").property("text"), isEditable ? "Script-abcdefghijklm" : "Script");
        // The editor goes by what it edits.
        EXPECT_EQ(screen->find("Code editor: " + screen->get("Name").property("text").toString()), editor);
        // Without this the second round would open its page on top of the first one.
        closeRoute(editor);
        screen->settle();
    }

    CodeEditorRequest untitled = script();
    untitled.title = "";
    open(std::move(untitled));
    EXPECT_EQ(screen->find("Code editor: Unnamed"), editor)
        << "The empty title field goes by its own name, not the editor's";
    EXPECT_EQ(screen->get("Name").property("placeholderText"), "Unnamed");
}

TEST_F(CodeEditorPage, WithoutASaveThePageOnlyShowsAndSearches) {
    open({.title = "Preview", .content = "mode: rule", .languages = {Language::yaml}, .importEnabled = true});
    EXPECT_FALSE(screen->shows("Save"));
    screen->click("More");
    EXPECT_TRUE(screen->shows("Search") && screen->shows("undo") && screen->shows("redo"));
    EXPECT_FALSE(screen->shows("External fetch"));
    screen->press(Qt::Key_Escape);

    // The key goes to the focused editor and changes nothing, because the request has no save
    // callback. That also hides the import, although the request enables it.
    typeInEditor("x");
    EXPECT_EQ(editor->text(), "mode: rule");
    EXPECT_EQ(selectionMenuAt(1), QStringList()) << "Nothing to offer without a selection";
    editor->select(0, 4);
    EXPECT_EQ(selectionMenuAt(1), (QStringList{"Copy", "Select all"}));
    closeMenu();
    editor->selectAll();
    EXPECT_EQ(selectionMenuAt(1), QStringList{"Copy"});
}

TEST_F(CodeEditorPage, TheFindPanelStartsFromTheSelectionAndCountsAndWrapsItsMatches) {
    open(script("port: 1\nPort: 2\nport: 3"));
    EXPECT_FALSE(screen->shows(toolkitMessages::nextMatch())) << "Closed, the panel takes no room";
    // The first line takes 7 characters and a line break, so positions 8 to 12 are "Port" on the
    // second line. Ignoring case it is the second of three matches, hence 2/3 below.
    editor->select(8, 12);
    chooseFromMenu({"Search"});
    ASSERT_EQ(screen->focusedName(), messages::search()) << "The field takes the focus";
    EXPECT_EQ(window->activeFocusItem()->property("selectedText").toString(), "Port");
    EXPECT_TRUE(screen->shows("2/3")) << "The selection is the current match";

    screen->press(Qt::Key_Return);
    EXPECT_TRUE(screen->shows("3/3"));
    EXPECT_EQ(screen->focusedName(), messages::search()) << "Enter leaves the focus in the field";
    EXPECT_EQ(editor->selectedText(), "port");
    screen->click(toolkitMessages::nextMatch());
    EXPECT_TRUE(screen->shows("1/3")) << "Next goes from the last to the first";
    screen->click(toolkitMessages::previousMatch());
    EXPECT_TRUE(screen->shows("3/3")) << "Previous goes from the first to the last";

    // The search text is still "Port" with a capital, which only the second line has. The count
    // falls from three to one without another key.
    screen->click(messages::matchCase());
    EXPECT_TRUE(screen->shows("1/1")) << "A toggle searches again at once";
    screen->click(messages::search());
    screen->press(Qt::Key_A, Qt::ControlModifier);
    screen->press(Qt::Key_Backspace);
    EXPECT_TRUE(screen->shows(messages::none()));
    EXPECT_FALSE(isEnabled(toolkitMessages::nextMatch()) || isEnabled(toolkitMessages::previousMatch()));

    screen->click(toolkitMessages::close());
    EXPECT_FALSE(screen->shows(messages::none()) || screen->shows(toolkitMessages::nextMatch()));
}

TEST_F(CodeEditorPage, TheFindPanelFitsThePageAndTheSideSheetThatItOpensIn) {
    // As the profile's file opens from its edit form: in the side sheet of a wide window.
    for (const QSize size : {QSize{900, 700}, QSize{620, 700}, QSize{1200, 700}}) {
        // The task and the test window belong to the window of the previous round, so they go
        // before the assignment below destroys it.
        result.reset();
        screen.reset();
        window = makeKitWindow(*engine, {}, R"(Item {
            Component { id: form; CommonPage { title: "Edit profile" } }
            Button { text: "Edit"; onClicked: Navigation.showSheet(form) }
        })",
                               size, home.root.path());
        screen = std::make_unique<TestWindow>(*window);
        screen->activate();
        const std::string where = std::to_string(size.width()) + " wide";
        screen->click("Edit");
        QQuickItem& sheet = screen->get("Edit profile");
        // The sheet is the context, so the editor opens in the sheet's navigator. With the default
        // context it would take the window's, and the search for the sheet below would fail.
        open(script("port: 1"), &sheet);
        chooseFromMenu({"Search"});
        const QQuickItem& panel = screen->get("findPanel");
        const QQuickItem* page = editor;
        // Climbs from the editor to the nearest ancestor that says it is in a sheet. An item
        // without that property gives an invalid value, which counts as false, so the climb goes
        // on until it finds one or runs out of parents.
        while (page != nullptr && !page->property("isInSheet").toBool()) {
            page = page->parentItem();
        }
        ASSERT_NE(page, nullptr) << where << ": the editor is not in the sheet";
        const QRectF shown = page->mapRectToScene(page->boundingRect());
        // The sheet stays at 360 or less even in the window of 1200, so a wide window does not
        // give the panel more room.
        EXPECT_LE(shown.width(), 360) << where;
        for (const QString& name :
             {messages::matchCase(), messages::regularExpression(), toolkitMessages::previousMatch(),
              toolkitMessages::nextMatch(), toolkitMessages::close(), messages::search()}) {
            const QQuickItem& control = screen->get(name);
            const QRectF area = control.mapRectToScene(control.boundingRect());
            // Being inside the page is not enough: a control that wraps below the panel could
            // still be on the page. Its top and bottom are therefore also measured against the
            // panel's own height.
            const QRectF inPanel = panel.mapRectFromItem(&control, control.boundingRect());
            EXPECT_TRUE(shown.contains(area) && inPanel.top() >= 0 && inPanel.bottom() <= panel.height())
                << where << ": " << name.toStdString() << " at " << area.left() << ".." << area.right() << " in "
                << shown.left() << ".." << shown.right() << " x " << area.top() << ".." << area.bottom() << " in "
                << shown.top() << ".." << shown.bottom() << ", in the panel " << inPanel.top() << ".."
                << inPanel.bottom() << " of " << panel.height();
        }
    }
}

TEST_F(CodeEditorPage, TheSelectionMenuOffersWhatFitsTheSelection) {
    open(script());
    EXPECT_EQ(selectionMenuAt(3), QStringList{"Paste"});
    // An empty selection selects nothing and only moves the cursor, which is enough to close the
    // menu.
    editor->select(4, 4);
    screen->settle();
    EXPECT_FALSE(screen->shows("Paste")) << "It closes when the cursor moves";

    editor->select(0, 3);
    EXPECT_EQ(selectionMenuAt(1), (QStringList{"Copy", "Paste", "Cut", "Select all"}));
    screen->click("Select all");
    EXPECT_TRUE(editor->isAllSelected());
    EXPECT_FALSE(screen->shows("Copy"));
    // With the whole text selected, "Select all" has nothing to add and is left out, while the
    // other three stay.
    EXPECT_EQ(selectionMenuAt(1), (QStringList{"Copy", "Paste", "Cut"}));
    screen->click("Cut");
    EXPECT_EQ(editor->text(), "");
}

TEST_F(CodeEditorPage, ThePageLoadsItsTextBehindALayerThatUndoCannotReturnTo) {
    // The loader captures a copy, and completing this one still ends the copy's task, so the test
    // decides when the text arrives.
    const Completer<QString> loaded;
    open({.title = "config.yaml",
          .load = [loaded] { return loaded.task(); },
          .languages = {Language::yaml},
          .onSave = [this](const QObject*, QString title,
                           QString text) { return record(&saved, std::move(title), std::move(text)); }});
    EXPECT_TRUE(screen->shows("Loading"));
    loaded.complete("port: 7890\n");
    EXPECT_TRUE(waitUntil([&] { return editor->text() == "port: 7890\n"; }));
    screen->settle();
    EXPECT_FALSE(screen->shows("Loading"));
    EXPECT_FALSE(isEnabled("Save"));
    screen->click("More");
    // If the load were a step of the history, undo would take the page back to the empty text from
    // before it, and a save could then overwrite the file with nothing.
    EXPECT_FALSE(isEnabled("undo"));
}

TEST_F(CodeEditorPage, AFailedLoadIsShownAndLeavesAnEmptyTextThatAsksNothingOnLeaving) {
    const Completer<QString> loaded;
    int questions = 0;
    open({.title = "config.yaml",
          .load = [loaded] { return loaded.task(); },
          .languages = {Language::yaml},
          .onSave = [](const QObject*, QString, QString) { return []() -> Task<> { co_return; }(); },
          .onCloseRequest =
              [&questions](const QObject*, QString, QString) {
                  ++questions;
                  return []() -> Task<bool> { co_return true; }();
              }});
    ASSERT_TRUE(screen->shows("Loading"));
    loaded.fail(Error("The profile cannot be read"));
    EXPECT_TRUE(waitUntil([&] { return !user.messages.isEmpty(); }));
    EXPECT_EQ(user.messages, QStringList{"The profile cannot be read"});
    screen->settle();
    EXPECT_FALSE(screen->shows("Loading"));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "");

    screen->click("Back");
    // A page that is left without a value gives an invalid variant, which sets this result apart
    // from an empty text.
    EXPECT_FALSE(await(std::move(*result)).isValid());
    EXPECT_EQ(questions, 0) << "The empty text is not the opener's to save";
}

TEST_F(CodeEditorPage, APageLeftBeforeItsTextArrivesAsksNothing) {
    int questions = 0;
    // The completer is dropped without being completed, so the page is still loading when the test
    // leaves it.
    open({.title = "config.yaml",
          .load = [] { return Completer<QString>().task(); },
          .onSave = [](const QObject*, QString, QString) { return []() -> Task<> { co_return; }(); },
          .onCloseRequest =
              [&questions](const QObject*, QString, QString) {
                  ++questions;
                  // The answer is false, which would keep the page. If the question were asked,
                  // the wait for the result could not end as it does below.
                  return []() -> Task<bool> { co_return false; }();
              }});
    screen->click("Back");
    EXPECT_FALSE(await(std::move(*result)).isValid());
    EXPECT_EQ(questions, 0);
}

TEST(ImportUrl, OnlyAnAddressWithAHostOfTheWebOrFtpIsFetched) {
    const QString empty = "Value cannot be empty";
    const QString notUrl = "Value must be a url";
    const std::pair<QString, QString> cases[] = {
        {"", empty},
        {" ", notUrl},
        {"example.com", notUrl},
        {"file:///etc/passwd", notUrl},
        {"http://", notUrl},
        {"javascript:alert(1)", notUrl},
        {"https://example.com/a.yaml", ""},
        {"ftp://files.example.com/a.yaml", ""},
        {"http://127.0.0.1:8080/x?y=1", ""},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(validateImportUrl(text), message) << text.toStdString();
    }
}

TEST_F(CodeEditorPage, AnImportFromAnAddressReplacesTheTextUnlessItFails) {
    TestServer server;
    server.answer("/script.js", {.body = "main(config);"});
    open(script());

    chooseFromMenu({"External fetch", "Import from URL"});
    screen->type("example.com");
    EXPECT_TRUE(screen->shows("Value must be a url"));
    // The refused text is still in the field and has to be selected, or the address would be typed
    // after it.
    screen->press(Qt::Key_A, Qt::ControlModifier);
    screen->type(server.url("/script.js").toString());
    screen->click("Submit");
    EXPECT_TRUE(waitUntil([&] { return editor->text() == "main(config);"; }));
    EXPECT_TRUE(isEnabled("Save"));
    editor->undo();
    EXPECT_EQ(editor->text(), "let a = 1;") << "An import is one step of the history";
    // Brings the import back, so the failed one below has a text to preserve that differs from the
    // first.
    editor->redo();

    chooseFromMenu({"External fetch", "Import from URL"});
    // The server was given no answer for this path, so the fetch fails.
    screen->type(server.url("/missing").toString());
    screen->click("Submit");
    EXPECT_TRUE(waitUntil([&] { return !user.messages.isEmpty(); })) << "A failure is not silent";
    EXPECT_EQ(editor->text(), "main(config);");
}

TEST_F(CodeEditorPage, AnImportFromAFileReplacesTheTextWhenItIsUtf8) {
    open(script());
    const QString path = home.root.path() + "/script.js";
    fileDialogs.chosenPath = path;
    struct Case {
        QByteArray bytes;
        QString text;
        bool fails;
    };
    // The cases build on each other: the last expects the text that the second left. Line ends
    // become plain line feeds and the byte order mark is dropped. In the last, 0xC3 begins a
    // sequence of two bytes, which "(" cannot continue, so the file is refused.
    const Case cases[] = {
        {"one();\r\ntwo();\r\n", "one();\ntwo();\n", false},
        {"\xEF\xBB\xBFthree();", "three();", false},
        {"bad \xC3(", "three();", true},
    };
    for (const Case& test : cases) {
        user.messages.clear();
        writeFileCreating(path, test.bytes);
        chooseFromMenu({"External fetch", "Import from file"});
        // The second half reads as "there is a message exactly when the case fails". It is needed
        // because in the failing case the text already matches before the import has run.
        EXPECT_TRUE(waitUntil([&] { return editor->text() == test.text && user.messages.isEmpty() != test.fails; }))
            << test.bytes.toStdString() << ": " << editor->text().toStdString();
    }
    fileDialogs.chosenPath.clear();
    chooseFromMenu({"External fetch", "Import from file"});
    EXPECT_EQ(editor->text(), "three();");
}

TEST_F(CodeEditorPage, TheLeaveQuestionKeepsThePageOrLetsItGo) {
    // Each attempt to leave adds its own completer, so the tests can answer one question without
    // touching another, and the size of the list counts how often the page asked.
    QList<Completer<bool>> questions;
    const auto ask = [&questions](const QObject*, QString, QString text) {
        EXPECT_EQ(text, "let a = 1;");
        questions.append(Completer<bool>());
        return questions.last().task();
    };
    CodeEditorRequest request = script();
    request.onCloseRequest = ask;
    // This page lies below and has no question of its own. It shows whether an answer closes one
    // page or two.
    open(script());
    CodeEditor* below = editor;
    open(std::move(request));

    screen->click("Back");
    ASSERT_EQ(questions.size(), 1);
    questions[0].complete(false);
    screen->settle();
    EXPECT_EQ(topmostOf<CodeEditor>(window->contentItem()), editor) << "False keeps the page";

    screen->click("Back");
    ASSERT_EQ(questions.size(), 2);
    questions[1].complete(true);
    EXPECT_FALSE(await(std::move(*result)).isValid());
    screen->settle();
    EXPECT_EQ(topmostOf<CodeEditor>(window->contentItem()), below);

    // An answer that comes after the page has gone leaves the page below alone.
    CodeEditorRequest again = script();
    again.onCloseRequest = ask;
    open(std::move(again));
    screen->click("Back");
    ASSERT_EQ(questions.size(), 3);
    closeRoute(editor);
    screen->settle();
    questions[2].complete(true);
    // The late answer is given its chance to act before the check, which could otherwise pass
    // simply by looking too early.
    processPendingEvents();
    screen->settle();
    EXPECT_EQ(topmostOf<CodeEditor>(window->contentItem()), below);
}

} // namespace
} // namespace veltora::test
