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
    text.replace(u"\r\n"_qs, u"\n"_qs);
    text.replace('\r', '\n');
    return text;
}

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
    setOpaquePainting(true);
    setActiveFocusOnTab(true);
    m_document.setDocumentLayout(new NoDocumentLayout(&m_document));
    m_document.setUndoRedoEnabled(true);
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
        setFlag(ItemAcceptsInputMethod, !isReadOnly);
        update();
        emit readOnlyChanged();
    }
}

void CodeEditor::setFont(const QFont& font) {
    m_font = font;
    const QFontMetricsF metrics(font);
    m_lineHeight = std::ceil(metrics.height());
    m_digitWidth = metrics.horizontalAdvance('0');
    ++m_layoutGeneration;
    clampScroll();
    update();
    emit fontChanged();
}

QString CodeEditor::selectedText() const {
    return plainSelection(m_cursor);
}

bool CodeEditor::isAllSelected() const {
    return m_cursor.hasSelection() && m_cursor.selectionStart() == 0 &&
           m_cursor.selectionEnd() == m_document.characterCount() - 1;
}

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
    cursor.select(QTextCursor::Document);
    cursor.insertText(normalized(text));
    cursor.endEditBlock();
    cursor.setPosition(0);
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

void CodeEditor::selectAll() {
    QTextCursor cursor = m_cursor;
    cursor.select(QTextCursor::Document);
    m_cursor = cursor;
    emit selectionChanged();
    update();
}

void CodeEditor::select(int start, int end) {
    QTextCursor cursor = m_cursor;
    cursor.setPosition(std::clamp(start, 0, m_document.characterCount() - 1));
    cursor.setPosition(std::clamp(end, 0, m_document.characterCount() - 1), QTextCursor::KeepAnchor);
    placeCursor(cursor);
}

// The cursor and editing.

void CodeEditor::placeCursor(const QTextCursor& cursor, bool keepsColumn) {
    const bool wasInOtherBlock = cursor.block() != m_cursor.block();
    if (!m_preedit.isEmpty() && wasInOtherBlock) {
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

void CodeEditor::moveRows(int rows, bool selects) {
    QTextCursor cursor = m_cursor;
    QTextBlock block = cursor.block();
    const QTextLayout* layout = &layoutOf(block);
    int row = layout->lineForTextPosition(cursor.positionInBlock()).lineNumber();
    const double x = m_desiredX.value_or(layout->lineAt(row).cursorToX(cursor.positionInBlock()));
    for (; rows > 0; --rows) {
        if (row + 1 < layout->lineCount()) {
            ++row;
        } else if (const QTextBlock next = nextVisible(block); next.isValid()) {
            block = next;
            layout = &layoutOf(block);
            row = 0;
        } else {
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
    placeCursor(cursor, true);
    m_desiredX = x;
}

void CodeEditor::insert(const QString& text) {
    if (m_isReadOnly) {
        return;
    }
    m_cursor.insertText(text);
    placeCursor(m_cursor);
}

// Input.

void CodeEditor::keyPressEvent(QKeyEvent* event) {
    const bool selects = event->modifiers() & Qt::ShiftModifier;
    const auto is = [event](QKeySequence::StandardKey key) { return event->matches(key); };
    const auto edit = [this](const std::function<void(QTextCursor&)>& change) {
        if (!m_isReadOnly) {
            change(m_cursor);
            placeCursor(m_cursor);
        }
    };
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
    } else if (is(QKeySequence::MoveToNextChar) || is(QKeySequence::SelectNextChar)) {
        moveCursor(QTextCursor::NextCharacter, selects);
    } else if (is(QKeySequence::MoveToPreviousChar) || is(QKeySequence::SelectPreviousChar)) {
        moveCursor(QTextCursor::PreviousCharacter, selects);
    } else if (is(QKeySequence::MoveToNextWord) || is(QKeySequence::SelectNextWord)) {
        moveCursor(QTextCursor::NextWord, selects);
    } else if (is(QKeySequence::MoveToPreviousWord) || is(QKeySequence::SelectPreviousWord)) {
        moveCursor(QTextCursor::PreviousWord, selects);
    } else if (is(QKeySequence::MoveToStartOfLine) || is(QKeySequence::SelectStartOfLine)) {
        moveCursor(QTextCursor::StartOfLine, selects);
    } else if (is(QKeySequence::MoveToEndOfLine) || is(QKeySequence::SelectEndOfLine)) {
        moveCursor(QTextCursor::EndOfLine, selects);
    } else if (is(QKeySequence::MoveToStartOfDocument) || is(QKeySequence::SelectStartOfDocument)) {
        moveCursor(QTextCursor::Start, selects);
    } else if (is(QKeySequence::MoveToEndOfDocument) || is(QKeySequence::SelectEndOfDocument)) {
        moveCursor(QTextCursor::End, selects);
    } else if (is(QKeySequence::MoveToNextLine) || is(QKeySequence::SelectNextLine)) {
        moveRows(1, selects);
    } else if (is(QKeySequence::MoveToPreviousLine) || is(QKeySequence::SelectPreviousLine)) {
        moveRows(-1, selects);
    } else if (is(QKeySequence::MoveToNextPage) || is(QKeySequence::SelectNextPage)) {
        moveRows(std::max(1, int(viewHeight() / m_lineHeight) - 1), selects);
    } else if (is(QKeySequence::MoveToPreviousPage) || is(QKeySequence::SelectPreviousPage)) {
        moveRows(-std::max(1, int(viewHeight() / m_lineHeight) - 1), selects);
    } else if (is(QKeySequence::DeleteStartOfWord)) {
        edit([](QTextCursor& cursor) {
            if (!cursor.hasSelection()) {
                cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
            }
            cursor.removeSelectedText();
        });
    } else if (is(QKeySequence::DeleteEndOfWord)) {
        edit([](QTextCursor& cursor) {
            if (!cursor.hasSelection()) {
                cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
            }
            cursor.removeSelectedText();
        });
    } else if (event->key() == Qt::Key_Backspace) {
        edit([](QTextCursor& cursor) { cursor.deletePreviousChar(); });
    } else if (is(QKeySequence::Delete)) {
        edit([](QTextCursor& cursor) { cursor.deleteChar(); });
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The new line starts where the one before it did.
        const QString line = m_cursor.block().text();
        const int indentation = std::min(int(m_cursor.positionInBlock()), std::max(0, indentationOf(line)));
        insert('\n' + line.left(indentation));
    } else if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::NoModifier) {
        insert(QString(2 - m_cursor.positionInBlock() % 2, ' '));
    } else if (!event->text().isEmpty() && event->text().front().isPrint() &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        insert(event->text());
    } else {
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
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        QTextCursor cursor = m_cursor;
        if (event->replacementLength() > 0) {
            const int start = cursor.position() + event->replacementStart();
            cursor.setPosition(start);
            cursor.setPosition(start + event->replacementLength(), QTextCursor::KeepAnchor);
        }
        cursor.insertText(event->commitString());
        m_cursor = cursor;
    }
    m_preedit = event->preeditString();
    m_preeditCursor = int(m_preedit.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_preeditCursor = attribute.start;
        }
    }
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
    QGuiApplication::inputMethod()->commit();
    const QPointF point = event->position();
    const int position = positionAt(point);
    if (point.x() < gutterWidth()) {
        const QTextBlock block = m_document.findBlock(position);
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
    m_isSelectingByMouse = true;
    event->accept();
}

void CodeEditor::mouseMoveEvent(QMouseEvent* event) {
    if (!m_isSelectingByMouse) {
        return;
    }
    const QPointF point = event->position();
    if (point.y() < 0) {
        scrollBy(-m_lineHeight);
    } else if (point.y() > height()) {
        scrollBy(m_lineHeight);
    }
    QTextCursor cursor = m_cursor;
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
    if (newGeometry.size() != oldGeometry.size()) {
        clampScroll();
        emit scrolled();
        update();
    }
}

} // namespace veltora
