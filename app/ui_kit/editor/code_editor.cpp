/*
 * Keeps the code in a QTextDocument, one block a line, and edits it through text cursors. Most
 * methods work out a target on a copy of m_cursor and hand it to placeCursor, which stores it,
 * shows it and announces it. Changes of the text come back through the document's contentsChange
 * signal, whichever cursor made them. Positions are UTF-16 offsets from 0 to characterCount() - 1,
 * because the document counts one closing separator beyond the text. User edits check
 * m_isReadOnly, while replaceText and resetText work regardless.
 */
#include "ui_kit/editor/code_editor.h"

#include "ui_kit/editor/code_editor_line.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QTextBlock>

#include <cmath>

namespace veltora {
namespace {

/// The text as the document keeps it: a lone "\r" or "\r\n" would otherwise each become a line of their own.
QString normalized(QString text) {
    // The pairs go first: were "\r" replaced before them, "a\r\nb" would become "a\n\nb", with an
    // empty line too many.
    text.replace(u"\r\n"_qs, u"\n"_qs);
    text.replace('\r', '\n');
    return text;
}

// QTextCursor separates the lines of a selection with U+2029, which other programs would not take
// for a line break.
QString plainSelection(const QTextCursor& cursor) {
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, '\n');
    return text;
}

/// The view lays out its lines itself, and only those in view. The document needs a layout all the same, or it
/// announces no change.
class NoDocumentLayout : public QAbstractTextDocumentLayout {
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;

    // Nothing here measures anything, so geometry has to come from layoutOf and placeOf, not from
    // the document's layout.
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}
};

} // namespace

CodeEditor::CodeEditor(QQuickItem* parent)
    : QQuickPaintedItem(parent), m_cursor(&m_document), m_find(*this),
      m_font(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    setFlag(ItemAcceptsInputMethod);
    setFlag(ItemIsFocusScope);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
    setCursor(Qt::IBeamCursor);
    // Qt then draws the item without blending, so paint has to cover all of it.
    setOpaquePainting(true);
    setActiveFocusOnTab(true);
    m_document.setDocumentLayout(new NoDocumentLayout(&m_document));
    m_document.setUndoRedoEnabled(true);
    // Replaces the default line height and digit width with those measured from the system's fixed
    // font.
    setFont(m_font);
    connect(&m_document, &QTextDocument::contentsChange, this, &CodeEditor::onContentsChange);
    connect(&m_document, &QTextDocument::undoAvailable, this, &CodeEditor::undoStateChanged);
    connect(&m_document, &QTextDocument::redoAvailable, this, &CodeEditor::undoStateChanged);
}

CodeEditor::~CodeEditor() = default;

void CodeEditor::setLanguage(const QString& language) {
    if (std::exchange(m_language, language) != language) {
        m_rules = syntaxRulesFor(language);
        m_highlightedLines = 0;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            // A block without user data has no Line yet, so it holds no formats to clear.
            if (block.userData() != nullptr) {
                lineOf(block).formats.clear();
            }
        }
        ++m_layoutGeneration;
        update();
        emit languageChanged();
    }
}

void CodeEditor::setReadOnly(bool isReadOnly) {
    if (std::exchange(m_isReadOnly, isReadOnly) != isReadOnly) {
        // Without this flag Qt offers the item no input method, so nothing can be composed in a
        // read-only editor.
        setFlag(ItemAcceptsInputMethod, !isReadOnly);
        update();
        emit readOnlyChanged();
    }
}

void CodeEditor::setFont(const QFont& font) {
    m_font = font;
    const QFontMetricsF metrics(font);
    // Rounded up to whole pixels: a height of 17.3 gives 18.
    m_lineHeight = std::ceil(metrics.height());
    m_digitWidth = metrics.horizontalAdvance('0');
    ++m_layoutGeneration;
    // The old scroll position was measured with the old line height and may now lie beyond the
    // end.
    clampScroll();
    update();
    emit fontChanged();
}

QString CodeEditor::selectedText() const {
    return plainSelection(m_cursor);
}

// For "ab" characterCount() is 3, so a selection from 0 to 2 is the whole text. An empty document
// has no selection and gives false.
bool CodeEditor::isAllSelected() const {
    return m_cursor.hasSelection() && m_cursor.selectionStart() == 0 &&
           m_cursor.selectionEnd() == m_document.characterCount() - 1;
}

// Compares block by block. `text` is not normalized, so one with "\r\n" never matches. The equal
// sizes checked first keep `text[at++]` in range: while another block follows, its separator is
// still to be counted.
bool CodeEditor::hasText(const QString& text) const {
    if (m_document.characterCount() - 1 != text.size()) {
        return false;
    }
    qsizetype at = 0;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        if (QStringView(text).mid(at, line.size()) != line) {
            return false;
        }
        at += line.size();
        if (block.next().isValid() && text[at++] != '\n') {
            return false;
        }
    }
    return true;
}

void CodeEditor::replaceText(const QString& text) {
    QTextCursor cursor(&m_document);
    cursor.beginEditBlock();
    // Inserting over a selection replaces it, and the edit block makes both halves one undo step.
    cursor.select(QTextCursor::Document);
    cursor.insertText(normalized(text));
    cursor.endEditBlock();
    cursor.setPosition(0);
    // Reset before placeCursor, as the old top line may not exist in a shorter new text.
    m_topLine = 0;
    m_topOffset = 0;
    placeCursor(cursor);
}

void CodeEditor::resetText(const QString& text) {
    m_document.setPlainText(normalized(text));
    m_topLine = 0;
    m_topOffset = 0;
    placeCursor(QTextCursor(&m_document));
    emit undoStateChanged();
}

void CodeEditor::undo() {
    if (!m_isReadOnly && canUndo()) {
        // Given the cursor, Qt moves it to where the undone change was.
        m_document.undo(&m_cursor);
        placeCursor(m_cursor);
    }
}

void CodeEditor::redo() {
    if (!m_isReadOnly && canRedo()) {
        m_document.redo(&m_cursor);
        placeCursor(m_cursor);
    }
}

void CodeEditor::copy() {
    // Without a selection the clipboard keeps what it holds.
    if (m_cursor.hasSelection()) {
        QGuiApplication::clipboard()->setText(selectedText());
    }
}

void CodeEditor::cut() {
    if (!m_isReadOnly && m_cursor.hasSelection()) {
        copy();
        m_cursor.removeSelectedText();
        placeCursor(m_cursor);
    }
}

void CodeEditor::paste() {
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty()) {
        insert(normalized(text));
    }
}

// Bypasses placeCursor and so showCursor: the view stays where it is, although the cursor is now
// at the end of the text.
void CodeEditor::selectAll() {
    QTextCursor cursor = m_cursor;
    cursor.select(QTextCursor::Document);
    m_cursor = cursor;
    m_announcer.cursorChanged();
    emit selectionChanged();
    update();
}

// Each end is clamped on its own: in "hello", select(3, 99) selects 3 to 5. A `start` beyond `end`
// is allowed and leaves the cursor at the front of the selection.
void CodeEditor::select(int start, int end) {
    QTextCursor cursor = m_cursor;
    cursor.setPosition(std::clamp(start, 0, m_document.characterCount() - 1));
    cursor.setPosition(std::clamp(end, 0, m_document.characterCount() - 1), QTextCursor::KeepAnchor);
    placeCursor(cursor);
}

void CodeEditor::replaceRange(int start, int end, const QString& text) {
    if (m_isReadOnly) {
        return;
    }
    QTextCursor cursor = m_cursor;
    cursor.setPosition(std::clamp(start, 0, m_document.characterCount() - 1));
    cursor.setPosition(std::clamp(end, 0, m_document.characterCount() - 1), QTextCursor::KeepAnchor);
    cursor.insertText(normalized(text));
    placeCursor(cursor);
}

void CodeEditor::revealPosition(int position) {
    const QTextBlock block = m_document.findBlock(std::clamp(position, 0, m_document.characterCount() - 1));
    // Unfolding comes first, since a hidden line has no place in the view. A line that is already
    // in view does not scroll; any other becomes the top line, as far as clampScroll allows.
    reveal(block);
    if (!placeOf(block)) {
        setTop(block, 0);
        clampScroll();
        emit scrolled();
        update();
    }
}

// The cursor and editing.

void CodeEditor::placeCursor(const QTextCursor& cursor, bool keepsColumn) {
    const bool wasInOtherBlock = cursor.block() != m_cursor.block();
    if (!m_preedit.isEmpty() && wasInOtherBlock) {
        // Committed before m_cursor changes, so that a commit answered at once still finds the
        // cursor in the line being composed. `cursor` belongs to the same document and shifts
        // along with any text inserted.
        QGuiApplication::inputMethod()->commit();
    }
    m_cursor = cursor;
    if (!keepsColumn) {
        m_desiredX.reset();
    }
    showCursor();
    if (hasActiveFocus()) {
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    }
    m_announcer.cursorChanged();
    emit selectionChanged();
}

void CodeEditor::moveCursor(QTextCursor::MoveOperation operation, bool selects) {
    QTextCursor cursor = m_cursor;
    const auto mode = selects ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (!selects && cursor.hasSelection() &&
        (operation == QTextCursor::NextCharacter || operation == QTextCursor::PreviousCharacter)) {
        // An arrow first collapses the selection to the side it points at.
        cursor.setPosition(operation == QTextCursor::NextCharacter ? cursor.selectionEnd() : cursor.selectionStart());
    } else if (operation == QTextCursor::StartOfLine || operation == QTextCursor::EndOfLine) {
        // Within the row on screen, since a long line wraps onto several.
        const QTextLayout& layout = layoutOf(cursor.block());
        const QTextLine row = layout.lineForTextPosition(cursor.positionInBlock());
        const int start = cursor.block().position() + row.textStart();
        int end = start + row.textLength();
        // The end of a wrapped row is also the start of the next one. If "abcd efgh" wraps after
        // the space, the first row ends at 5, which already belongs to the second, so End goes to
        // 4.
        if (row.lineNumber() < layout.lineCount() - 1) {
            --end;
        }
        cursor.setPosition(operation == QTextCursor::StartOfLine ? start : end, mode);
    } else {
        cursor.movePosition(operation, mode);
    }
    // A move never rests inside a folded block.
    if (!cursor.block().isVisible()) {
        const QTextBlock previous = previousVisible(cursor.block());
        cursor.setPosition(operation == QTextCursor::PreviousCharacter || !nextVisible(cursor.block()).isValid()
                               ? previous.position() + previous.length() - 1
                               : nextVisible(cursor.block()).position(),
                           mode);
    }
    placeCursor(cursor);
}

// Walks one screen row at a time, through the wrapped rows of a line and then to the next visible
// line, skipping folds. `block`, `layout` and `row` have to change together.
void CodeEditor::moveRows(int rows, bool selects) {
    QTextCursor cursor = m_cursor;
    QTextBlock block = cursor.block();
    const QTextLayout* layout = &layoutOf(block);
    int row = layout->lineForTextPosition(cursor.positionInBlock()).lineNumber();
    // The x of the first move is kept for those that follow, so passing through a short line does
    // not lose the column.
    const double x = m_desiredX.value_or(layout->lineAt(row).cursorToX(cursor.positionInBlock()));
    for (; rows > 0; --rows) {
        if (row + 1 < layout->lineCount()) {
            ++row;
        } else if (const QTextBlock next = nextVisible(block); next.isValid()) {
            block = next;
            layout = &layoutOf(block);
            row = 0;
        } else {
            // -1 marks a move past the last row, which ends at the end of the text in view; -2
            // below marks one past the first row, which ends at its start. `rows` is still above
            // zero after this break, so the upward loop does not run.
            row = -1;
            break;
        }
    }
    for (; rows < 0; ++rows) {
        if (row > 0) {
            --row;
        } else if (const QTextBlock previous = previousVisible(block); previous.isValid()) {
            block = previous;
            layout = &layoutOf(block);
            row = layout->lineCount() - 1;
        } else {
            row = -2;
            break;
        }
    }
    const auto mode = selects ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (row == -1) {
        cursor.setPosition(block.position() + block.length() - 1, mode);
    } else if (row == -2) {
        cursor.setPosition(block.position(), mode);
    } else {
        cursor.setPosition(block.position() + layout->lineAt(row).xToCursor(x), mode);
    }
    // `keepsColumn` stops placeCursor from clearing m_desiredX, as it does for other moves.
    placeCursor(cursor, true);
    m_desiredX = x;
}

// Replaces the selection, if there is one. Line breaks are not converted here, so paste normalizes
// its text first.
void CodeEditor::insert(const QString& text) {
    if (m_isReadOnly) {
        return;
    }
    m_cursor.insertText(text);
    placeCursor(m_cursor);
}

void CodeEditor::indentSelection(bool outwards) {
    if (m_isReadOnly) {
        return;
    }
    const QTextBlock first = m_document.findBlock(m_cursor.selectionStart());
    QTextBlock last = m_document.findBlock(m_cursor.selectionEnd());
    // A selection that ends at the start of a line leaves that line as it is.
    if (last != first && m_cursor.selectionEnd() == last.position()) {
        last = last.previous();
    }
    // A cursor of its own leaves the user's selection in m_cursor, which Qt shifts with the edits.
    // The edit block makes all lines one undo step.
    QTextCursor edit(&m_document);
    edit.beginEditBlock();
    for (QTextBlock block = first;; block = block.next()) {
        const QString line = block.text();
        // Read afresh for each line, as the edits above have moved it. Folded lines are indented
        // too, because the loop follows next() and not nextVisible().
        edit.setPosition(block.position());
        if (!outwards) {
            if (!line.isEmpty()) {
                edit.insertText(u"  "_qs);
            }
        } else {
            // A tab, or up to a step of spaces.
            qsizetype step = line.startsWith('\t') ? 1 : 0;
            // "    x" loses two spaces, " x" one and "x" none; a leading tab goes alone.
            while (!line.startsWith('\t') && step < 2 && step < line.size() && line[step] == ' ') {
                ++step;
            }
            edit.setPosition(block.position() + int(step), QTextCursor::KeepAnchor);
            edit.removeSelectedText();
        }
        if (block == last) {
            break;
        }
    }
    edit.endEditBlock();
    placeCursor(m_cursor);
}

void CodeEditor::leaveByTab(bool forwards) {
    QQuickItem* next = nextItemInFocusChain(forwards);
    // The chain can lead back to the editor itself when nothing else takes the focus; it then
    // stays here.
    if (next != nullptr && next != this) {
        next->forceActiveFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

} // namespace veltora
