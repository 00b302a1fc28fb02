// How the code editor takes keys, composed text, the mouse, the wheel and the focus.
#include "ui_kit/editor/code_editor_line.h"

#include <QCursor>
#include <QGuiApplication>
#include <QInputMethod>
#include <QTextBlock>

#include <array>

namespace veltora {
namespace {

/// A key that moves the cursor, and its form with Shift that selects on the way.
struct CursorKey {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
};

/// The keys that move by a unit of the text.
constexpr std::array<std::pair<CursorKey, QTextCursor::MoveOperation>, 8> textMoves{{
    {{QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar}, QTextCursor::NextCharacter},
    {{QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar}, QTextCursor::PreviousCharacter},
    {{QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord}, QTextCursor::NextWord},
    {{QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord}, QTextCursor::PreviousWord},
    {{QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine}, QTextCursor::StartOfLine},
    {{QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine}, QTextCursor::EndOfLine},
    {{QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument}, QTextCursor::Start},
    {{QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument}, QTextCursor::End},
}};

/// The keys that move by rows: one, or a page of them.
struct RowMove {
    // 1 moves down and -1 up; it is multiplied by the number of rows.
    int direction;
    bool isPage;
};
constexpr std::array<std::pair<CursorKey, RowMove>, 4> rowMoves{{
    {{QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine}, {1, false}},
    {{QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine}, {-1, false}},
    {{QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage}, {1, true}},
    {{QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage}, {-1, true}},
}};

/// The entry of `table` whose key the event is, or null.
template <typename Table>
const typename Table::value_type* matching(const Table& table, const QKeyEvent& event) {
    // Both forms of a key lead to the same entry. Whether the move selects is not told here:
    // keyPressEvent takes that from the Shift modifier. The pointer returned leads into the table,
    // so the table must outlive it.
    const auto found = std::ranges::find_if(
        table, [&](const auto& entry) { return event.matches(entry.first.move) || event.matches(entry.first.select); });
    return found != table.end() ? &*found : nullptr;
}

} // namespace

void CodeEditor::keyPressEvent(QKeyEvent* event) {
    const bool selects = event->modifiers() & Qt::ShiftModifier;
    const auto is = [event](QKeySequence::StandardKey key) { return event->matches(key); };
    const auto edit = [this](const std::function<void(QTextCursor&)>& change) {
        // In a read-only editor the change is skipped, but the branch that called this was still
        // taken, so the key is accepted and does not travel on to a parent item.
        if (!m_isReadOnly) {
            change(m_cursor);
            placeCursor(m_cursor);
        }
    };
    // The selection, or else the word on that side of the cursor.
    const auto removeWordOrSelection = [&](QTextCursor::MoveOperation toWord) {
        edit([toWord](QTextCursor& cursor) {
            if (!cursor.hasSelection()) {
                // Keeping the anchor turns the move into a selection, which the next step removes.
                // At the very start or end of the document the move selects nothing and nothing is
                // removed.
                cursor.movePosition(toWord, QTextCursor::KeepAnchor);
            }
            cursor.removeSelectedText();
        });
    };
    // The order of the tests matters: the first match wins, so specific shortcuts stand before
    // tests that look at less of the event, and plain printable text comes last.
    if (is(QKeySequence::Copy)) {
        copy();
    } else if (is(QKeySequence::Cut)) {
        cut();
    } else if (is(QKeySequence::Paste)) {
        paste();
    } else if (is(QKeySequence::SelectAll)) {
        selectAll();
    } else if (is(QKeySequence::Undo)) {
        undo();
    } else if (is(QKeySequence::Redo)) {
        redo();
    } else if (is(QKeySequence::Find)) {
        emit findRequested();
    } else if (const auto* textMove = matching(textMoves, *event)) {
        moveCursor(textMove->second, selects);
    } else if (const auto* rowMove = matching(rowMoves, *event)) {
        // A page is one row less than fits, so a row of the old view remains as context: a height
        // of 400 with rows of 20 moves 19 rows. A very low view still moves one.
        const int page = std::max(1, int(viewHeight() / m_lineHeight) - 1);
        moveRows(rowMove->second.direction * (rowMove->second.isPage ? page : 1), selects);
    } else if (is(QKeySequence::DeleteStartOfWord)) {
        removeWordOrSelection(QTextCursor::PreviousWord);
    } else if (is(QKeySequence::DeleteEndOfWord)) {
        removeWordOrSelection(QTextCursor::NextWord);
    } else if (event->key() == Qt::Key_Backspace) {
        // This test looks at the key alone, whatever the modifiers, so the shortcuts that delete a
        // word have to be tried before it.
        edit([](QTextCursor& cursor) { cursor.deletePreviousChar(); });
    } else if (is(QKeySequence::Delete)) {
        edit([](QTextCursor& cursor) { cursor.deleteChar(); });
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The new line starts where the one before it did.
        const QString line = m_cursor.block().text();
        // The indentation is capped at the cursor's column, so splitting a line inside its leading
        // space does not add more than stands before the cursor. On a line indented by 4, a cursor
        // at column 2 gives 2 and one at column 10 gives 4. A negative indentation counts as 0.
        const int indentation = std::min(int(m_cursor.positionInBlock()), std::max(0, indentationOf(line)));
        insert('\n' + line.left(indentation));
    } else if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
               (event->modifiers() & Qt::ControlModifier)) {
        // Tab itself indents, so these are the keyboard's way out, as in other code editors.
        leaveByTab(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
    } else if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::NoModifier && !m_isReadOnly) {
        if (m_cursor.hasSelection()) {
            indentSelection(false);
        } else {
            // Fills up to the next even column: at column 3 one space goes in, at column 4 two.
            insert(QString(2 - m_cursor.positionInBlock() % 2, ' '));
        }
    } else if ((event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Tab) && m_cursor.hasSelection() &&
               !m_isReadOnly) {
        // Shift+Tab outdents what is selected; without a selection it goes back as anywhere else.
        indentSelection(true);
    } else if (!event->text().isEmpty() && event->text().front().isPrint() &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        // The first character must be printable, which keeps out the control characters that keys
        // such as Escape carry as text.
        insert(event->text());
    } else {
        // An ignored key is offered to the parent item, so shortcuts and focus moves outside the
        // editor keep working.
        event->ignore();
        return;
    }
    event->accept();
}

void CodeEditor::inputMethodEvent(QInputMethodEvent* event) {
    if (m_isReadOnly) {
        event->ignore();
        return;
    }
    // A replacement with an empty commit string still counts: it deletes the range.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        QTextCursor cursor = m_cursor;
        if (event->replacementLength() > 0) {
            // The replaced range is given relative to the cursor: at position 10, a start of -3
            // and a length of 3 replace the characters from 7 to 10. Without a range, insertText
            // replaces the selection, if there is one.
            const int start = cursor.position() + event->replacementStart();
            cursor.setPosition(start);
            cursor.setPosition(start + event->replacementLength(), QTextCursor::KeepAnchor);
        }
        cursor.insertText(event->commitString());
        m_cursor = cursor;
    }
    m_preedit = event->preeditString();
    // The caret stands at the end of the composed text unless the input method names another place
    // in an attribute.
    m_preeditCursor = int(m_preedit.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_preeditCursor = attribute.start;
        }
    }
    // Composed text is held in m_preedit, outside the document, so the document reports no change
    // for it and the line's stored width is reset here. This comes after the commit, which may
    // have moved the cursor to another line.
    lineOf(m_cursor.block()).width = -1;
    placeCursor(m_cursor);
    emit preeditChanged();
    event->accept();
}

QVariant CodeEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
    auto& self = const_cast<CodeEditor&>(*this);
    switch (query) {
    case Qt::ImEnabled:
        return !m_isReadOnly;
    case Qt::ImHints:
        return int(Qt::ImhMultiLine | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        return self.cursorRectangle();
    case Qt::ImFont:
        return m_font;
    case Qt::ImCursorPosition:
        // Counted from the start of the line, because the surrounding text given below is that
        // line alone. In a line that starts at 40, a cursor at 46 is reported as 6 here and as 46
        // for the absolute position.
        return m_cursor.positionInBlock();
    case Qt::ImAnchorPosition:
        return m_cursor.anchor() - m_cursor.block().position();
    case Qt::ImAbsolutePosition:
        return m_cursor.position();
    case Qt::ImSurroundingText:
        return m_cursor.block().text();
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImTextBeforeCursor:
        return m_cursor.block().text().left(m_cursor.positionInBlock());
    case Qt::ImTextAfterCursor:
        return m_cursor.block().text().mid(m_cursor.positionInBlock());
    case Qt::ImReadOnly:
        return m_isReadOnly;
    default:
        return QQuickPaintedItem::inputMethodQuery(query);
    }
}

void CodeEditor::mousePressEvent(QMouseEvent* event) {
    forceActiveFocus(Qt::MouseFocusReason);
    // Text still being composed is committed before the point is turned into a position, since the
    // commit can change the text and shift what lies under the pointer.
    QGuiApplication::inputMethod()->commit();
    const QPointF point = event->position();
    const int position = positionAt(point);
    if (point.x() < gutterWidth()) {
        const QTextBlock block = m_document.findBlock(position);
        // Only the part of the gutter from foldLeft() on toggles; a press elsewhere in it places
        // the cursor as in the text. isFolded is asked too, so a folded line can be opened even
        // when an edit has left it nothing that canFold accepts.
        if (event->button() == Qt::LeftButton && point.x() >= foldLeft() &&
            (isFolded(block.blockNumber()) || canFold(block.blockNumber()))) {
            toggleFold(block.blockNumber());
            event->accept();
            return;
        }
    }
    QTextCursor cursor = m_cursor;
    if (event->button() == Qt::RightButton) {
        // A press outside the selection moves the cursor there; one inside keeps the selection for the menu.
        if (position < cursor.selectionStart() || position > cursor.selectionEnd() || !cursor.hasSelection()) {
            cursor.setPosition(position);
            placeCursor(cursor);
        }
        emit contextMenuRequested(point);
        event->accept();
        return;
    }
    const bool extends = event->modifiers() & Qt::ShiftModifier;
    cursor.setPosition(position, extends ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    placeCursor(cursor);
    // The fold toggle and the right button return before this, so moving the mouse after them does
    // not select.
    m_isSelectingByMouse = true;
    event->accept();
}

void CodeEditor::mouseMoveEvent(QMouseEvent* event) {
    if (!m_isSelectingByMouse) {
        return;
    }
    const QPointF point = event->position();
    if (point.y() < 0) {
        // Each move event above or below the view scrolls one row. The scroll comes before
        // positionAt, so the selection reaches into the row that has just come into view.
        scrollBy(-m_lineHeight);
    } else if (point.y() > height()) {
        scrollBy(m_lineHeight);
    }
    QTextCursor cursor = m_cursor;
    // The height is held within the view, so a pointer outside it selects to the first or last row
    // shown, and the anchor stays where the press put it.
    cursor.setPosition(positionAt({point.x(), std::clamp(point.y(), 0.0, height() - 1)}), QTextCursor::KeepAnchor);
    placeCursor(cursor);
}

void CodeEditor::mouseReleaseEvent(QMouseEvent*) {
    m_isSelectingByMouse = false;
}

void CodeEditor::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || event->position().x() < gutterWidth()) {
        return;
    }
    QTextCursor cursor = m_cursor;
    cursor.setPosition(positionAt(event->position()));
    cursor.select(QTextCursor::WordUnderCursor);
    placeCursor(cursor);
}

void CodeEditor::wheelEvent(QWheelEvent* event) {
    const QPoint pixels = event->pixelDelta();
    // Touchpads that report pixels are followed exactly. Otherwise a wheel notch, 120 units,
    // scrolls three rows: with rows of 20, an angle of 120 scrolls by -60, towards the start.
    scrollBy(!pixels.isNull() ? -pixels.y() : -event->angleDelta().y() / 120.0 * 3 * m_lineHeight);
    event->accept();
}

void CodeEditor::hoverMoveEvent(QHoverEvent* event) {
    setCursor(event->position().x() < gutterWidth() ? Qt::ArrowCursor : Qt::IBeamCursor);
}

void CodeEditor::focusInEvent(QFocusEvent* event) {
    QQuickPaintedItem::focusInEvent(event);
    update();
}

void CodeEditor::focusOutEvent(QFocusEvent* event) {
    QQuickPaintedItem::focusOutEvent(event);
    update();
}

void CodeEditor::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Qt calls this for a mere move as well, which changes nothing in view. A new size can leave
    // the scroll position past its limit, so it is clamped before anyone is told.
    if (newGeometry.size() != oldGeometry.size()) {
        clampScroll();
        emit scrolled();
        update();
    }
}

} // namespace veltora
