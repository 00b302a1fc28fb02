/*
 * Drives a code editor in a window with keys, clicks, input method events, the clipboard and
 * accessibility calls, and checks its text, cursor, selection, folds, wrapping and drawn colours
 * after each step. `open` gives a test an editor that fills the page and has the focus; the tests
 * that need other items around it show their own page and set `editor` themselves. The steps of a
 * test build on each other, since the cursor, selection and undo history left by one are where the
 * next begins. Highlighting is checked twice: in the pixels of the window, and through
 * `coloursOf`, which runs the syntax rules on plain text without an editor.
 */
#include "support/kit/assistive_technology.h"
#include "support/kit/kit_test.h"
#include "support/waiting.h"
#include "ui_kit/editor/code_editor.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

namespace veltora::test {
namespace {

class CodeEditorTest : public KitTest {
protected:
    // Shows a page that is the editor itself, so the cast of `page()` finds it. Calling it again
    // within a test, as the folding test does for each case, shows a new page and replaces
    // `editor`.
    void open(const QString& text, const QString& language = "yaml", bool readOnly = false, QSize size = {500, 300}) {
        show(QString("CodeEditor { language: '%1'; readOnly: %2; font: Theme.monospace }")
                 .arg(language, readOnly ? "true" : "false"),
             size);
        editor = qobject_cast<CodeEditor*>(&page());
        ASSERT_NE(editor, nullptr);
        ASSERT_GT(editor->width(), 200);
        // The text is set here rather than in the QML string, where its quotes and line breaks
        // would need escaping. It leaves no undo step behind: the first test finds `canUndo` false
        // once its own typing is undone.
        editor->resetText(text);
        editor->forceActiveFocus();
        user->settle();
    }

    // Plays one step of a composition. The preedit carries a visible cursor after its last
    // character; an empty preedit ends the composition, dropping the composed text unless `commit`
    // puts something in its place. `sendEvent` delivers at once, so the result can be checked on
    // return.
    void sendInputMethod(const QString& preedit, const QString& commit = {}) {
        QInputMethodEvent event(preedit, {{QInputMethodEvent::Cursor, int(preedit.size()), 1, {}}});
        event.setCommitString(commit);
        QCoreApplication::sendEvent(editor, &event);
    }

    // Owned by the shown page, not by the fixture. Null until `open` or the test has found it.
    CodeEditor* editor = nullptr;
};

TEST_F(CodeEditorTest, TypingMakesOneUndoStepUntilTheCursorMovesAway) {
    open("name: x\nport: 1");
    user->type("ab");
    // End moves the cursor from after "ab" to the end of the line, which is what parts "ab" and
    // "c" into two undo steps.
    user->press(Qt::Key_End);
    user->type("c");
    EXPECT_EQ(editor->text(), "abname: xc\nport: 1");

    editor->undo();
    EXPECT_EQ(editor->text(), "abname: x\nport: 1");
    editor->undo();
    EXPECT_EQ(editor->text(), "name: x\nport: 1");
    EXPECT_FALSE(editor->canUndo());
    EXPECT_TRUE(editor->canRedo());
    // Redo brings back one step as well: "ab" returns, "c" does not.
    user->press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor->text(), "abname: x\nport: 1");
}

TEST_F(CodeEditorTest, WordAndPageKeysMoveSelectAndDeleteByTheirUnit) {
    QStringList lines;
    for (int row = 0; row < 100; ++row) {
        lines << QString("key%1: value").arg(row);
    }
    open(lines.join('\n'));
    // The word ends before the colon, so the selection is "key0" and not "key0:".
    user->press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor->selectedText(), "key0");
    user->press(Qt::Key_End);
    // From the end of "key0: value" this removes "value" and leaves the space before it.
    user->press(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_TRUE(editor->text().startsWith("key0: \nkey1")) << qPrintable(editor->text().left(20));

    user->press(Qt::Key_PageDown);
    // The row of the cursor, counted as the line breaks before it.
    const int pageRow = editor->text().left(editor->cursorPosition()).count('\n');
    // How many rows make a page depends on the font and the height, so only the bounds are fixed:
    // more than one row, but not the whole text.
    EXPECT_GT(pageRow, 1);
    EXPECT_LT(pageRow, 99);
    // The cursor came from row 0, so a page up of the same size returns there, and the selection
    // spans exactly `pageRow` line breaks.
    user->press(Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(editor->selectedText().count('\n'), pageRow);
    user->press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(editor->cursorPosition(), editor->text().size());
}

TEST_F(CodeEditorTest, KeysMoveSelectAndEditLikeAnyTextField) {
    open("root:\n  child: 1");
    user->press(Qt::Key_Down);
    user->press(Qt::Key_End);
    user->press(Qt::Key_Return);
    user->type("next: 2");
    EXPECT_EQ(editor->text(), "root:\n  child: 1\n  next: 2") << "A new line keeps the indentation";

    user->press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(editor->selectedText(), "2");
    user->press(Qt::Key_Backspace);
    // Home goes to column 0, not to the first letter: the Delete after it takes one of the two
    // leading spaces, which leaves " next: ".
    user->press(Qt::Key_Home);
    user->press(Qt::Key_Delete);
    EXPECT_EQ(editor->text(), "root:\n  child: 1\n next: ");
    // From column 0 the cursor reaches column 0 of the line above, position 6, just after
    // "root:\n".
    user->press(Qt::Key_Up);
    EXPECT_EQ(editor->cursorPosition(), QString("root:\n").size());

    user->press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(editor->isAllSelected());
    user->type("x");
    EXPECT_EQ(editor->text(), "x");
}

TEST_F(CodeEditorTest, PreeditShowsWithoutChangingTheTextUntilItIsCommitted) {
    open("a: ");
    user->press(Qt::Key_End);
    EXPECT_TRUE(editor->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_EQ(editor->inputMethodQuery(Qt::ImSurroundingText), "a: ");

    sendInputMethod("ni");
    EXPECT_EQ(editor->preeditText(), "ni");
    EXPECT_EQ(editor->text(), "a: ");
    // Taken while "ni" is still composed; the empty event that follows drops it, and the cursor
    // must move back to the left.
    const QRectF withPreedit = editor->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    sendInputMethod("");
    EXPECT_GT(withPreedit.x(), editor->inputMethodQuery(Qt::ImCursorRectangle).toRectF().x())
        << "The cursor stands after the composed text";

    // Five composed letters give way to two committed characters. The single undo below removes
    // both, and the preedit leaves no step of its own.
    sendInputMethod("nihao");
    sendInputMethod("", u"你好"_qs);
    EXPECT_EQ(editor->preeditText(), "");
    EXPECT_EQ(editor->text(), u"a: 你好"_qs);
    editor->undo();
    EXPECT_EQ(editor->text(), "a: ");
}

TEST_F(CodeEditorTest, ReadOnlyRefusesEveryEditButCopies) {
    open("secret: 1", "yaml", true);
    // The clipboard is filled first, so that a paste which got through would show in the text.
    QGuiApplication::clipboard()->setText("pasted");
    user->type("x");
    user->press(Qt::Key_Return);
    user->press(Qt::Key_Delete);
    user->press(Qt::Key_V, Qt::ControlModifier);
    // A commit without a preedit is tried too, as text from an input method does not arrive as key
    // presses.
    sendInputMethod("", "ime");
    editor->selectAll();
    editor->cut();
    editor->paste();
    EXPECT_EQ(editor->text(), "secret: 1");
    EXPECT_FALSE(editor->inputMethodQuery(Qt::ImEnabled).toBool());

    // Copies what `selectAll` selected above; the refused edits have left that selection in place.
    user->press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "secret: 1");
}

TEST_F(CodeEditorTest, CopyCutAndPasteGoThroughTheClipboard) {
    open("one\ntwo");
    // Four characters take in the line break, which must reach the clipboard as "\n".
    editor->select(0, 4);
    editor->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "one\n");
    editor->cut();
    EXPECT_EQ(editor->text(), "two");
    user->press(Qt::Key_End);
    // Line ends of another system become plain line breaks, not extra lines.
    QGuiApplication::clipboard()->setText("\r\nthree\r\n");
    user->press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "two\nthree\n");
    // The third line is the empty one after the last line break.
    EXPECT_EQ(editor->lineCount(), 3);
}

TEST_F(CodeEditorTest, FindCountsMatchesByItsOptions) {
    struct Case {
        const char* text;
        bool caseSensitive;
        bool regularExpression;
        int count;
    };
    // In the text below, "alpha" is found in "alpha", "Alpha" and "alphabet", or in two of them
    // when case counts. As an expression, "a.p" matches "alp" in those three and "a.p" itself,
    // which makes 4. A broken expression, an empty text and an expression that matches only empty
    // places all count 0.
    const Case cases[] = {
        {"alpha", false, false, 3}, {"alpha", true, false, 2}, {"a.p", false, false, 1}, {"a.p", false, true, 4},
        {"(", false, true, 0},      {"", false, false, 0},     {"^", false, true, 0},
    };
    open("alpha beta Alpha\nalphabet a.p");
    CodeFind& find = *editor->find();
    find.open();
    for (const Case& test : cases) {
        find.setCaseSensitive(test.caseSensitive);
        find.setRegularExpression(test.regularExpression);
        find.setText(test.text);
        // The count is read without waiting: a change of the options or the text to find takes
        // effect at once, unlike an edit of the document, which the next test waits for.
        EXPECT_EQ(find.matchCount(), test.count) << test.text << " case " << test.caseSensitive;
        // Without matches the current index is negative, so 0 always stands for a real first
        // match.
        EXPECT_EQ(find.currentIndex() >= 0, test.count > 0) << test.text;
    }
}

TEST_F(CodeEditorTest, FindMovesAroundTheMatchesAndFollowsEdits) {
    open("key: 1\nkey: 2\nkey: 3");
    editor->select(0, 3);
    CodeFind& find = *editor->find();
    find.open();
    EXPECT_TRUE(find.isActive());
    EXPECT_EQ(find.text(), "key") << "It starts from the selection";
    EXPECT_EQ(find.matchCount(), 3);
    // Opening has made the selected match the current one, so this goes to index 1. It starts at
    // 7, after the seven characters of "key: 1\n".
    find.next();
    EXPECT_EQ(find.currentIndex(), 1);
    EXPECT_EQ(editor->selectedText(), "key");
    EXPECT_EQ(editor->textCursor().selectionStart(), 7);
    find.next();
    find.next();
    EXPECT_EQ(find.currentIndex(), 0) << "Next goes from the last to the first";
    find.previous();
    EXPECT_EQ(find.currentIndex(), 2);

    editor->select(0, 0);
    // Typed before the first "key", this makes "keykey: 1" and so a fourth match. The count
    // follows the edit later, hence the wait.
    user->type("key");
    EXPECT_TRUE(waitUntil([&] { return find.matchCount() == 4; }));
    find.close();
    EXPECT_FALSE(find.isActive());
    EXPECT_EQ(find.matchCount(), 0);

    // A selection across lines is not taken as the text to find.
    editor->select(0, 10);
    // The ten selected characters are "keykey: 1\n", line break included, so the earlier "key"
    // stays as the text to find.
    find.open();
    EXPECT_EQ(find.text(), "key");
}

TEST_F(CodeEditorTest, FoldingHidesABlockUntilItIsOpenedAgain) {
    struct Case {
        const char* language;
        const char* text;
        int header;
        QList<int> hidden;
    };
    const Case cases[] = {
        {"yaml", "a:\n  b: 1\n\n  c: 2\n\nd: 3", 0, {1, 2, 3}},
        {"json", "{\n  \"a\": [\n    1\n  ]\n}", 1, {2}},
        {"json", "{\n  \"a\": [\n    1\n  ]\n}", 0, {1, 2, 3}},
        {"javascript", "function f() {\n  return 1;\n}\nf();", 0, {1}},
    };
    for (const Case& test : cases) {
        open(test.text, test.language);
        ASSERT_TRUE(editor->canFold(test.header)) << test.text;
        // Toggled twice for each case: the first call folds the block, the second opens it again.
        editor->toggleFold(test.header);
        QList<int> hidden;
        for (int line = 0; line < editor->lineCount(); ++line) {
            if (!editor->isLineVisible(line)) {
                hidden << line;
            }
        }
        EXPECT_EQ(hidden, test.hidden) << test.text;
        editor->toggleFold(test.header);
        EXPECT_TRUE(editor->isLineVisible(test.hidden.first())) << test.text;
    }
}

TEST_F(CodeEditorTest, AFoldedBlockIsSkippedByTheCursorAndOpensWhenItsLineChanges) {
    open("a:\n  b: 1\n  c: 2\nd: 3");
    EXPECT_FALSE(editor->canFold(1));
    editor->toggleFold(0);
    EXPECT_TRUE(editor->isFolded(0));
    user->press(Qt::Key_Down);
    EXPECT_EQ(editor->textCursor().blockNumber(), 3);

    // The gutter's mark opens it again.
    const QPointF header = editor->positionToPoint(0);
    // The mark lies left of the text: 16 to the left of the line's first character and 4 below its
    // top. The click is given in the coordinates of the window, hence `mapToScene`.
    user->clickAt(editor->mapToScene({editor->positionToPoint(0).x() - 16, header.y() + 4}).toPoint());
    EXPECT_TRUE(editor->isLineVisible(1));

    editor->toggleFold(0);
    editor->select(0, 0);
    user->type("x");
    EXPECT_TRUE(editor->isLineVisible(1)) << "An edit of the line shows what it folded";
    // Folded once more, because the typing above has opened it. The undo then takes the "x" out of
    // the header line, which is an edit of that line too.
    editor->toggleFold(0);
    editor->undo();
    EXPECT_TRUE(editor->isLineVisible(1)) << "So does an undo";
}

TEST_F(CodeEditorTest, ALongLineWrapsAtTheWidthOfTheView) {
    const QString longLine = "rules: " + QString("DOMAIN-SUFFIX,example.com,Proxy ").repeated(8);
    open(longLine + "\nnext: 1", "yaml", false, {300, 300});
    EXPECT_GT(editor->rowsOfLine(0), 2);
    EXPECT_EQ(editor->rowsOfLine(1), 1);
    // The last character of the long line, on its last wrapped row. Two positions further, past
    // the line break, the next line begins.
    const QPointF end = editor->positionToPoint(int(longLine.size()) - 1);
    EXPECT_LT(end.x(), editor->width());
    EXPECT_GT(editor->positionToPoint(int(longLine.size()) + 1).y(), end.y()) << "The next line starts below";

    const int rows = editor->rowsOfLine(0);
    // A wider view must wrap the line anew, without any change of the text.
    user->resize({700, 300});
    EXPECT_LT(editor->rowsOfLine(0), rows);
}

TEST_F(CodeEditorTest, TheViewFollowsTheCursorThroughALongDocument) {
    QStringList lines;
    for (int number = 1; number <= 5000; ++number) {
        lines << QString("line%1: %1").arg(number);
    }
    open(lines.join('\n'));
    // Both scroll values are fractions of the whole document: the view shows less than a tenth of
    // the 5000 lines, and the position runs from 0 at the top towards 1.
    EXPECT_LT(editor->scrollSize(), 0.1);
    user->press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(editor->cursorRectangle().isEmpty());
    EXPECT_GT(editor->scrollPosition(), 0.9);
    user->press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(editor->scrollPosition(), 0);

    // Scrolling leaves the cursor at the start of the text, where Ctrl+Home put it. That is why
    // the "x" lands before "line1" although the view shows the middle.
    editor->setScrollPosition(0.5);
    EXPECT_TRUE(editor->cursorRectangle().isEmpty()) << "The cursor is out of view";
    user->type("x");
    EXPECT_EQ(editor->text().left(6), "xline1");
    EXPECT_EQ(editor->scrollPosition(), 0) << "Typing brings it back";
}

/// Whether a pixel of about that colour is drawn in the row of the line.
bool drawsInLine(QQuickWindow& window, CodeEditor& editor, int line, const QColor& colour) {
    // The grabbed image is in device pixels while the editor's positions are in logical ones, so
    // every coordinate is multiplied by the pixel ratio.
    const QImage image = window.grabWindow();
    const QPointF top = editor.mapToScene(editor.positionToPoint(editor.document().findBlockByNumber(line).position()));
    const double scale = image.devicePixelRatio();
    // Looks through a band of 16 logical pixels from the top of the line, from its first character
    // to the right edge of the window.
    for (int y = int(top.y() * scale); y < int((top.y() + 16) * scale); ++y) {
        for (int x = int(top.x() * scale); x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Smoothed glyph edges blend with the background, so a near colour will do: the
            // differences of the three channels may add up to 23, but not to 24.
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) <
                24) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(CodeEditorTest, AnEditRecoloursTheLinesThatItsStateReaches) {
    open("let a = 1;\nlet b = 2;\nlet c = 3;", "javascript");
    EXPECT_TRUE(drawsInLine(*window, *editor, 2, editorColors::keyword));
    user->type("/*");
    EXPECT_FALSE(drawsInLine(*window, *editor, 2, editorColors::keyword)) << "An open comment reaches the last line";
    EXPECT_TRUE(drawsInLine(*window, *editor, 2, editorColors::comment));
    editor->undo();
    EXPECT_TRUE(drawsInLine(*window, *editor, 2, editorColors::keyword));
}

/// The colour at each position of a text of several lines, coloured line by line.
QList<QColor> coloursOf(const QString& language, const QString& text) {
    const auto rules = syntaxRulesFor(language);
    QList<QColor> colours;
    // Each line starts from the state that the line before it returned; 0 is the state at the
    // start of a text.
    int state = 0;
    for (const QString& line : text.split('\n')) {
        FormatRanges formats;
        state = rules->highlight(line, state, formats);
        // One entry more than the line has characters stands for its line break, so an index into
        // the result equals a position in the whole text. For "a\nb" the "b" is at 2 in both.
        QList<QColor> inLine(line.size() + 1, editorColors::text);
        for (const auto& range : formats) {
            for (int at = range.start; at < range.start + range.length; ++at) {
                inLine[at] = range.format.foreground().color();
            }
        }
        colours += inLine;
    }
    return colours;
}

TEST_F(CodeEditorTest, AssistiveTechnologyCountsCharactersWhereQtCountsUtf16Units) {
    // A flag is two characters of four units, "é" a letter and a combining mark, and the CJK line one unit a character.
    const QString flag = QString::fromUtf8("\U0001F1ED\U0001F1F0");
    const QStringList lines{"- name: " + flag + " Hong Kong 01", QString::fromUtf8("  note: e\u0301t\u00e9"),
                            QString::fromUtf8("  - 香港节点 ") + flag + flag + " end"};
    const QString text = lines.join('\n');
    // One entry for each Unicode character, whereas QString counts a flag as four units. The
    // offsets given to the accessibility interface below count in this list.
    const QList<uint> characters = text.toUcs4();
    const auto at = [&](int from, int to) {
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()) + from, to - from);
    };
    open(text);
    AssistiveTechnology technology;
    QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(editor)->textInterface();
    ASSERT_NE(read, nullptr);
    // The loop below takes its offsets from `characters`, so both sides have to agree on the count
    // first.
    ASSERT_EQ(read->characterCount(), characters.size());
    EXPECT_EQ(read->text(0, -1), text);

    // Every offset, by every unit, reads what the characters at those offsets are.
    for (int offset = 0; offset < int(characters.size()); ++offset) {
        int start = -1;
        int end = -1;
        const QString character = read->textAtOffset(offset, QAccessible::CharBoundary, &start, &end);
        // A character outside the first 65536 is still one step, so a flag's two halves come one
        // after the other and neither is split into its surrogates.
        ASSERT_EQ(std::pair(start, end), std::pair(offset, offset + 1)) << "character " << offset;
        EXPECT_EQ(character, at(offset, offset + 1)) << "character " << offset;
        EXPECT_EQ(read->text(offset, offset + 1), character) << "character " << offset;
        const QString line = read->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(line, at(start, end)) << "line at " << offset;
        const QString word = read->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
        EXPECT_EQ(word, at(start, end)) << "word at " << offset;
    }
    // "- name: " has 8 characters, the flag 2 and the space 1, so "H" is at 11. Counted in UTF-16
    // units it would be at 13.
    const int hongKong = int(characters.indexOf(uint('H')));
    EXPECT_EQ(hongKong, 11);
    EXPECT_EQ(read->text(hongKong, hongKong + 12), "Hong Kong 01");
    int start = -1;
    int end = -1;
    read->textAtOffset(hongKong, QAccessible::LineBoundary, &start, &end);
    // The line has 8 + 2 + 13 = 23 characters, and its line break belongs to it, so it runs from 0
    // to 24.
    EXPECT_EQ(std::pair(start, end), std::pair(0, int(lines[0].toUcs4().size()) + 1));

    // The caret, the selection and the edits go both ways in characters, and so do their events.
    read->setSelection(0, hongKong, hongKong + 4);
    EXPECT_EQ(editor->selectedText(), "Hong");
    int selectionStart = -1;
    int selectionEnd = -1;
    read->selection(0, &selectionStart, &selectionEnd);
    EXPECT_EQ(std::pair(selectionStart, selectionEnd), std::pair(hongKong, hongKong + 4));
    const int last = int(characters.size());
    read->setCursorPosition(last - 3);
    EXPECT_EQ(read->cursorPosition(), last - 3);
    // Both counts agree on 3 from the end, because "end" has one unit to each character.
    EXPECT_EQ(editor->cursorPosition(), text.size() - 3);
    // Drops the events of the caret and the selection, so that only the edits below are recorded.
    technology.clear();
    QAccessibleEditableTextInterface* edit = QAccessible::queryAccessibleInterface(editor)->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    // Goes in before " end". The change is told as offset, sign and text, with the offset in
    // characters.
    edit->insertText(last - 4, flag);
    EXPECT_TRUE(editor->text().endsWith(flag + flag + flag + " end")) << editor->text().toStdString();
    EXPECT_EQ(technology.textChangesOf(editor), QStringList{QString("%1+%2").arg(last - 4).arg(flag)});
    // Two characters are the whole first flag, four units of the text. The spaces on both sides of
    // it remain, hence two after "name:".
    edit->deleteText(8, 10);
    EXPECT_TRUE(editor->text().startsWith("- name:  Hong Kong 01")) << editor->text().toStdString();
    EXPECT_EQ(technology.textChangesOf(editor).last(), QString("8-%1").arg(flag));
    // One flag came in and one went out, so the count is what it was at the start.
    EXPECT_EQ(read->characterCount(), characters.size());
}

TEST_F(CodeEditorTest, AReadOnlyEditorOffersAssistiveTechnologyNoEdits) {
    open("name: x\n", "yaml", /*readOnly=*/true);
    AssistiveTechnology technology;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(editor);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_EQ(accessible->editableTextInterface(), nullptr);
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->textInterface()->text(0, -1), "name: x\n");
    // The same accessible object offers the editing interface as soon as the editor can be edited;
    // it need not be queried again.
    editor->setReadOnly(false);
    ASSERT_NE(accessible->editableTextInterface(), nullptr);
    accessible->editableTextInterface()->insertText(0, "# ");
    EXPECT_EQ(editor->text(), "# name: x\n");
}

TEST_F(CodeEditorTest, AssistiveTechnologyReadsReviewsAndEditsTheTextAndIsToldOfEachChange) {
    show(R"(Column {
        CodeEditor { width: 500; height: 200; language: "yaml"; Accessible.role: Accessible.EditableText; Accessible.name: "Profile A" }
        Button { text: "After" }
    })");
    // The children come in the order of the QML text, so the editor is the first one.
    editor = qobject_cast<CodeEditor*>(page().childItems().first());
    ASSERT_NE(editor, nullptr);
    const QString text = "name: x\nproxy-groups:\n  - a\n";
    editor->resetText(text);
    editor->forceActiveFocus();
    AssistiveTechnology technology;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(editor);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Profile A");
    // Tab indents here instead of leaving, so the description has to tell which key leaves.
    EXPECT_TRUE(accessible->text(QAccessible::Description).contains("Ctrl+Tab"));
    EXPECT_TRUE(accessible->state().focused);
    EXPECT_TRUE(accessible->state().multiLine);
    // It stands where the tree leads to it.
    ASSERT_NE(accessible->parent(), nullptr);
    EXPECT_GE(accessible->parent()->indexOfChild(accessible), 0);

    QAccessibleTextInterface* read = accessible->textInterface();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->characterCount(), text.size());
    EXPECT_EQ(read->text(0, read->characterCount()), text);
    // A line is reviewed by its own offsets, with the line break that ends it.
    const int inSecond = int(text.indexOf("groups"));
    int start = -1;
    int end = -1;
    const std::vector<std::tuple<QString, QAccessible::TextBoundaryType, QString>> units{
        {"at", QAccessible::LineBoundary, "proxy-groups:\n"},
        {"before", QAccessible::LineBoundary, "name: x\n"},
        {"after", QAccessible::LineBoundary, "  - a\n"},
        {"at", QAccessible::WordBoundary, "groups"},
        {"at", QAccessible::CharBoundary, "g"},
    };
    for (const auto& [where, boundary, expected] : units) {
        const QString got = where == "at"       ? read->textAtOffset(inSecond, boundary, &start, &end)
                            : where == "before" ? read->textBeforeOffset(inSecond, boundary, &start, &end)
                                                : read->textAfterOffset(inSecond, boundary, &start, &end);
        EXPECT_EQ(got, expected) << where.toStdString() << ' ' << boundary;
        // The offsets given back must span the very text that was returned. The text is ASCII, so
        // `mid` can use them as they are.
        EXPECT_EQ(text.mid(start, end - start), expected) << where.toStdString() << ' ' << boundary;
    }

    // The caret and the selection, both ways.
    user->press(Qt::Key_Down);
    user->press(Qt::Key_End, Qt::ShiftModifier);
    // Down goes to 8, and Shift+End selects the 13 characters of "proxy-groups:" up to 21. Both
    // keys move the caret, but only the second changes the selection, hence two events of one kind
    // and one of the other.
    EXPECT_EQ(read->cursorPosition(), int(text.indexOf(":\n  -")) + 1);
    ASSERT_EQ(read->selectionCount(), 1);
    read->selection(0, &start, &end);
    EXPECT_EQ(text.mid(start, end - start), "proxy-groups:");
    EXPECT_EQ(std::ranges::count(technology.eventsOf(editor), QAccessible::TextCaretMoved), 2);
    EXPECT_EQ(std::ranges::count(technology.eventsOf(editor), QAccessible::TextSelectionChanged), 1);
    read->setSelection(0, 0, 4);
    EXPECT_EQ(editor->selectedText(), "name");

    // Each edit is told with what it removed and added, whoever made it.
    technology.clear();
    // Replaces the selected "name", which is told as a removal and an addition. The first
    // Backspace takes the "N"; the second stands at the start of the text, removes nothing and is
    // not told.
    user->type("N");
    user->press(Qt::Key_Backspace);
    user->press(Qt::Key_Backspace);
    accessible->editableTextInterface()->insertText(0, "# ");
    // Puts "Nam" in place of the ":" at 2. The undo reverses both halves in one step, which gives
    // the last two entries.
    accessible->editableTextInterface()->replaceText(2, 3, "Nam");
    editor->undo();
    EXPECT_EQ(technology.textChangesOf(editor),
              QStringList({"0-name", "0+N", "0-N", "0+# ", "2-:", "2+Nam", "2-Nam", "2+:"}));
    EXPECT_EQ(read->text(0, -1), editor->text());
}

TEST_F(CodeEditorTest, TabIndentsTheSelectedLinesAndCtrlTabLeavesTheEditor) {
    show(R"(Column {
        Button { text: "Before" }
        CodeEditor { width: 500; height: 200; language: "yaml"; Accessible.role: Accessible.EditableText; Accessible.name: "Profile A" }
        Button { text: "After" }
    })");
    editor = qobject_cast<CodeEditor*>(page().childItems().at(1));
    ASSERT_NE(editor, nullptr);
    const QString text = "proxies:\nproxy-groups:\n  - a";
    editor->resetText(text);
    editor->forceActiveFocus();
    // As a find leaves a match selected: Tab indents its line and keeps it.
    editor->select(int(text.indexOf("proxy-")), int(text.indexOf("-groups")));
    // Only "proxy" is selected, yet the two spaces go to the start of its line, and the selection
    // moves along with the word.
    user->press(Qt::Key_Tab);
    EXPECT_EQ(editor->text(), "proxies:\n  proxy-groups:\n  - a");
    EXPECT_EQ(editor->selectedText(), "proxy");
    // Every line that the selection touches, and back out by Shift+Tab, as far as each line has room.
    editor->select(3, int(editor->text().size()));
    user->press(Qt::Key_Tab);
    EXPECT_EQ(editor->text(), "  proxies:\n    proxy-groups:\n    - a");
    // The first press takes two spaces from every line. The second finds none in front of
    // "proxies:" and changes only the other two lines. The third finds none at all.
    user->press(Qt::Key_Backtab, Qt::ShiftModifier);
    user->press(Qt::Key_Backtab, Qt::ShiftModifier);
    user->press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editor->text(), "proxies:\nproxy-groups:\n- a");
    // Each press is one step back, and one that changed nothing is none.
    editor->undo();
    EXPECT_EQ(editor->text(), "proxies:\n  proxy-groups:\n  - a");
    editor->resetText(text);
    // A line that the selection only reaches at its start is left alone.
    editor->select(0, int(text.indexOf("proxy-")));
    user->press(Qt::Key_Tab);
    EXPECT_EQ(editor->text(), "  proxies:\nproxy-groups:\n  - a");

    // Tab stays to indent; Ctrl+Tab leaves either way.
    editor->select(0, 0);
    // With nothing selected, Tab puts two spaces in at the cursor, here in front of the two that
    // are already there.
    user->press(Qt::Key_Tab);
    EXPECT_EQ(editor->text(), "    proxies:\nproxy-groups:\n  - a");
    EXPECT_EQ(window->activeFocusItem(), editor);
    user->press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(user->focusedName(), "After");
    user->press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window->activeFocusItem(), editor);
    user->press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(user->focusedName(), "Before");
    // Read-only, Tab has nothing to indent and leaves as anywhere else.
    editor->setReadOnly(true);
    editor->forceActiveFocus();
    user->press(Qt::Key_Tab);
    EXPECT_EQ(user->focusedName(), "After");
    // Once Tab leaves the editor, there is no special key to describe.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(editor)->text(QAccessible::Description), "");
}

TEST(SyntaxRules, AStateCarriesOverToTheLinesAfterIt) {
    struct Case {
        const char* language;
        QString text;
        QString marked;
        QColor colour;
    };
    // The line break in each text is where the state has to carry over. The "rules" inside the
    // block after "|" is coloured as a string although it looks like a key; "next" is no longer
    // indented, so it ends the block and has the colour of a key again.
    const Case cases[] = {
        {"javascript", "/* open\nstill */ let", "still", editorColors::comment},
        {"javascript", "/* open\nstill */ let", "let", editorColors::keyword},
        {"javascript", "const a = `one\ntwo` + f(1)", "two", editorColors::string},
        {"javascript", "const a = `one\ntwo` + f(1)", "f", editorColors::title},
        {"yaml", "script: |\n  rules: [x]\nnext: 1", "rules", editorColors::string},
        {"yaml", "script: |\n  rules: [x]\nnext: 1", "next", editorColors::number},
        {"yaml", "- {name: a, port: 443, udp: true} # note", "443", editorColors::number},
        {"yaml", "- {name: a, port: 443, udp: true} # note", "true", editorColors::literal},
        {"yaml", "- {name: a, port: 443, udp: true} # note", "# note", editorColors::comment},
        {"json", R"({"key": "value", "n": -1.5, "b": null})", "\"key\"", editorColors::number},
        {"json", R"({"key": "value", "n": -1.5, "b": null})", "\"value\"", editorColors::string},
        {"json", R"({"key": "value", "n": -1.5, "b": null})", "null", editorColors::literal},
    };
    for (const Case& test : cases) {
        const QList<QColor> colours = coloursOf(test.language, test.text);
        // Takes the first place where the marked text occurs, so it must occur and must not appear
        // earlier with another meaning. The position fits `colours` because `coloursOf` counts
        // line breaks too.
        const qsizetype start = test.text.indexOf(test.marked);
        for (qsizetype at = start; at < start + test.marked.size(); ++at) {
            EXPECT_EQ(colours.at(at), test.colour) << test.text.toStdString() << " at " << test.marked.toStdString();
        }
    }
}

} // namespace
} // namespace veltora::test
