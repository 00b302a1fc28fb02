#include "ui_kit/editor/code_editor.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>

#include <cmath>

namespace veltora {
namespace {

/// Above the first line and below the last.
constexpr double margin = 8;
constexpr double foldWidth = 20;
/// A change of more lines than this is coloured as the lines come into view, not at once.
constexpr int eagerHighlightLimit = 1000;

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

class CodeEditor::Line : public QTextBlockUserData {
public:
    QTextLayout layout;
    FormatRanges formats;
    /// The width that the layout was made for; -1 after a change of the text.
    double width = -1;
    int generation = -1;
    bool isFolded = false;
};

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

// Lines and their layouts.

CodeEditor::Line& CodeEditor::lineOf(const QTextBlock& block) const {
    auto* line = static_cast<Line*>(block.userData());
    if (line == nullptr) {
        line = new Line;
        QTextBlock(block).setUserData(line);
    }
    return *line;
}

QTextLayout& CodeEditor::layoutOf(const QTextBlock& block) {
    Line& line = lineOf(block);
    const double width = textWidth();
    if (line.width != width || line.generation != m_layoutGeneration) {
        highlightUpTo(block);
        QTextLayout& layout = line.layout;
        layout.clearLayout();
        layout.setText(block.text());
        layout.setFont(m_font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTabStopDistance(4 * m_digitWidth);
        layout.setTextOption(option);
        layout.setFormats(line.formats);
        const bool hasPreedit = !m_preedit.isEmpty() && block == m_cursor.block();
        layout.setPreeditArea(hasPreedit ? m_cursor.positionInBlock() : -1, hasPreedit ? m_preedit : QString());
        layout.setCacheEnabled(true);
        layout.beginLayout();
        double y = 0;
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            row.setPosition({0, y});
            y += m_lineHeight;
        }
        layout.endLayout();
        line.width = width;
        line.generation = m_layoutGeneration;
    }
    return line.layout;
}

double CodeEditor::heightOf(const QTextBlock& block) {
    return block.isVisible() ? layoutOf(block).lineCount() * m_lineHeight : 0;
}

int CodeEditor::rowsOfLine(int line) {
    const QTextBlock block = m_document.findBlockByNumber(line);
    return block.isValid() ? layoutOf(block).lineCount() : 0;
}

// Highlighting: the lines before `m_highlightedLines` are coloured, and each line starts from the state in which the
// line before it ended, kept as the block's user state.

void CodeEditor::highlightLine(QTextBlock block) {
    Line& line = lineOf(block);
    line.formats.clear();
    const int start = block.previous().isValid() ? std::max(0, block.previous().userState()) : 0;
    block.setUserState(m_rules ? m_rules->highlight(block.text(), start, line.formats) : 0);
    line.width = -1;
}

void CodeEditor::highlightUpTo(const QTextBlock& block) {
    if (!m_rules || block.blockNumber() < m_highlightedLines) {
        return;
    }
    for (QTextBlock next = m_document.findBlockByNumber(m_highlightedLines);
         next.isValid() && next.blockNumber() <= block.blockNumber(); next = next.next()) {
        highlightLine(next);
        ++m_highlightedLines;
    }
}

void CodeEditor::highlightChange(const QTextBlock& first, const QTextBlock& last) {
    const int lineCount = m_document.blockCount();
    const int shift = lineCount - std::exchange(m_lineCountBefore, lineCount);
    const int firstNumber = first.blockNumber();
    const int lastNumber = last.blockNumber();
    if (m_highlightedLines <= firstNumber) {
        return;
    }
    // The lines after the change were coloured as far as before, and stay so unless its end state reaches them.
    const int colouredAfter = m_highlightedLines + shift;
    if (lastNumber - firstNumber > eagerHighlightLimit) {
        m_highlightedLines = firstNumber;
        return;
    }
    QTextBlock block = first;
    int number = firstNumber;
    bool reachesNext = true;
    for (; block.isValid(); block = block.next(), ++number) {
        if (number > lastNumber && (!reachesNext || number >= colouredAfter)) {
            break;
        }
        const int stateBefore = block.userState();
        highlightLine(block);
        reachesNext = stateBefore != block.userState();
    }
    m_highlightedLines = std::max(number, colouredAfter);
}

void CodeEditor::onContentsChange(int position, int removed, int added) {
    Q_UNUSED(removed)
    const QTextBlock first = m_document.findBlock(position);
    QTextBlock last = m_document.findBlock(position + added);
    if (!last.isValid()) {
        last = m_document.lastBlock();
    }
    // Text that changes comes into view, and a line that no longer holds what it folded opens.
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (block.userData() != nullptr) {
            Line& line = lineOf(block);
            line.width = -1;
            if (line.isFolded && block.blockNumber() - first.blockNumber() <= eagerHighlightLimit) {
                setFolded(block, false);
            }
        }
        if (!block.isVisible()) {
            reveal(block);
        }
        if (block == last) {
            break;
        }
    }
    highlightChange(first, last);
    m_topLine = std::min(m_topLine, m_document.blockCount() - 1);
    emit textChanged();
    update();
}

// Geometry.

double CodeEditor::gutterWidth() const {
    const int digits = std::max(2, int(std::log10(std::max(1, m_document.blockCount()))) + 1);
    return 12 + digits * m_digitWidth + 4 + foldWidth;
}

double CodeEditor::foldLeft() const {
    return gutterWidth() - foldWidth;
}

double CodeEditor::textWidth() const {
    return std::max(4 * m_digitWidth, width() - textLeft() - 12);
}

double CodeEditor::viewHeight() const {
    return std::max(m_lineHeight, height() - 2 * margin);
}

QTextBlock CodeEditor::nextVisible(const QTextBlock& block) const {
    QTextBlock next = block.next();
    while (next.isValid() && !next.isVisible()) {
        next = next.next();
    }
    return next;
}

QTextBlock CodeEditor::previousVisible(const QTextBlock& block) const {
    QTextBlock previous = block.previous();
    while (previous.isValid() && !previous.isVisible()) {
        previous = previous.previous();
    }
    return previous;
}

QTextBlock CodeEditor::topBlock() const {
    QTextBlock block = m_document.findBlockByNumber(std::clamp(m_topLine, 0, m_document.blockCount() - 1));
    while (block.isValid() && !block.isVisible()) {
        block = block.previous();
    }
    return block.isValid() ? block : m_document.begin();
}

std::optional<CodeEditor::Place> CodeEditor::placeOf(const QTextBlock& block) {
    if (block.blockNumber() < m_topLine || !block.isVisible()) {
        return std::nullopt;
    }
    double top = margin - m_topOffset;
    for (QTextBlock line = topBlock(); line.isValid() && top < height(); line = nextVisible(line)) {
        if (line == block) {
            return Place{.block = line, .top = top};
        }
        top += heightOf(line);
    }
    return std::nullopt;
}

int CodeEditor::positionAt(QPointF point) {
    double top = margin - m_topOffset;
    QTextBlock block = topBlock();
    for (QTextBlock next = block; next.isValid(); next = nextVisible(next)) {
        block = next;
        const double height = heightOf(block);
        if (point.y() < top + height || top + height > this->height()) {
            break;
        }
        top += height;
    }
    const QTextLayout& layout = layoutOf(block);
    const int row = std::clamp(int((point.y() - top) / m_lineHeight), 0, layout.lineCount() - 1);
    const int column = layout.lineAt(row).xToCursor(point.x() - textLeft());
    return block.position() + std::min(column, block.length() - 1);
}

QPointF CodeEditor::positionToPoint(int position) {
    const QTextBlock block = m_document.findBlock(position);
    const auto place = placeOf(block);
    if (!place) {
        return {};
    }
    const QTextLayout& layout = layoutOf(block);
    const int inBlock = position - block.position();
    const QTextLine row = layout.lineForTextPosition(inBlock);
    return {textLeft() + row.cursorToX(inBlock), place->top + row.y()};
}

QRectF CodeEditor::cursorRectangle() {
    const QTextBlock block = m_cursor.block();
    const auto place = placeOf(block);
    if (!place) {
        return {};
    }
    const QTextLayout& layout = layoutOf(block);
    const int inBlock = m_cursor.positionInBlock() + (m_preedit.isEmpty() ? 0 : m_preeditCursor);
    const QTextLine row = layout.lineForTextPosition(inBlock);
    if (!row.isValid()) {
        return {};
    }
    return {textLeft() + row.cursorToX(inBlock), place->top + row.y(), 2, m_lineHeight};
}

// Scrolling: the view keeps the first line in view and how far it is scrolled out, so that nothing above it has to be
// laid out.

void CodeEditor::scrollBy(double pixels) {
    QTextBlock top = topBlock();
    double offset = m_topOffset + pixels;
    while (offset < 0) {
        const QTextBlock previous = previousVisible(top);
        if (!previous.isValid()) {
            offset = 0;
            break;
        }
        top = previous;
        offset += heightOf(top);
    }
    while (offset >= heightOf(top)) {
        const QTextBlock next = nextVisible(top);
        if (!next.isValid()) {
            offset = heightOf(top) - m_lineHeight;
            break;
        }
        offset -= heightOf(top);
        top = next;
    }
    m_topLine = top.blockNumber();
    m_topOffset = offset;
    clampScroll();
    emit scrolled();
    update();
}

void CodeEditor::clampScroll() {
    QTextBlock top = topBlock();
    double bottom = -m_topOffset;
    for (QTextBlock line = top; line.isValid(); line = nextVisible(line)) {
        bottom += heightOf(line);
        if (bottom >= viewHeight()) {
            return;
        }
    }
    // Space is left below the last line: the view moves up until it is filled, or shows the first line.
    double offset = m_topOffset - (viewHeight() - bottom);
    while (offset < 0) {
        const QTextBlock previous = previousVisible(top);
        if (!previous.isValid()) {
            offset = 0;
            break;
        }
        top = previous;
        offset += heightOf(top);
    }
    m_topLine = top.blockNumber();
    m_topOffset = offset;
}

double CodeEditor::scrollSize() const {
    return std::min(1.0, viewHeight() / (m_document.blockCount() * m_lineHeight));
}

double CodeEditor::scrollPosition() const {
    const QTextBlock top = topBlock();
    const auto* line = static_cast<Line*>(top.userData());
    const double rows = line != nullptr && line->layout.lineCount() > 0 ? line->layout.lineCount() : 1;
    const double fraction = (top.blockNumber() + m_topOffset / (rows * m_lineHeight)) / m_document.blockCount();
    return std::clamp(fraction, 0.0, 1.0 - scrollSize());
}

void CodeEditor::setScrollPosition(double position) {
    if (std::abs(position - scrollPosition()) < 1e-9) {
        return;
    }
    const double line = std::clamp(position, 0.0, 1.0) * m_document.blockCount();
    m_topLine = std::clamp(int(line), 0, m_document.blockCount() - 1);
    m_topOffset = 0;
    const QTextBlock top = topBlock();
    m_topLine = top.blockNumber();
    m_topOffset = top.blockNumber() == int(line) ? (line - int(line)) * heightOf(top) : 0;
    clampScroll();
    emit scrolled();
    update();
}

void CodeEditor::showCursor() {
    const QTextBlock block = m_cursor.block();
    reveal(block);
    const QTextLayout& layout = layoutOf(block);
    const QTextLine row = layout.lineForTextPosition(m_cursor.positionInBlock());
    const double rowTop = row.isValid() ? row.y() : 0;
    if (block.blockNumber() < m_topLine || (block.blockNumber() == m_topLine && rowTop < m_topOffset)) {
        m_topLine = block.blockNumber();
        m_topOffset = rowTop;
    } else if (const auto place = placeOf(block);
               !place || place->top + rowTop + m_lineHeight > margin + viewHeight()) {
        // Far below, or partly: the row becomes the last in view.
        QTextBlock top = block;
        double offset = rowTop + m_lineHeight - viewHeight();
        while (offset < 0) {
            const QTextBlock previous = previousVisible(top);
            if (!previous.isValid()) {
                offset = 0;
                break;
            }
            top = previous;
            offset += heightOf(top);
        }
        m_topLine = top.blockNumber();
        m_topOffset = offset;
    }
    emit scrolled();
    update();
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

// Folding.

bool CodeEditor::canFold(int line) {
    const QTextBlock block = m_document.findBlockByNumber(line);
    if (!m_rules || !block.isValid() || !block.next().isValid()) {
        return false;
    }
    if (m_rules->foldsByIndentation()) {
        const int indentation = indentationOf(block.text());
        QTextBlock next = block.next();
        while (next.isValid() && indentationOf(next.text()) < 0) {
            next = next.next();
        }
        return indentation >= 0 && next.isValid() && indentationOf(next.text()) > indentation;
    }
    // Cheap enough to ask for every line in view: a block that closes on the next line has nothing to hide.
    const int balance = m_rules->bracketBalance(block.text());
    return balance > 0 && balance + m_rules->bracketBalance(block.next().text()) > 0;
}

bool CodeEditor::isFolded(int line) const {
    const auto* data = static_cast<Line*>(m_document.findBlockByNumber(line).userData());
    return data != nullptr && data->isFolded;
}

bool CodeEditor::isLineVisible(int line) const {
    return m_document.findBlockByNumber(line).isVisible();
}

void CodeEditor::toggleFold(int line) {
    const QTextBlock block = m_document.findBlockByNumber(line);
    if (block.isValid()) {
        setFolded(block, !isFolded(line));
        clampScroll();
        emit scrolled();
        update();
    }
}

QTextBlock CodeEditor::foldEnd(const QTextBlock& header) {
    if (!m_rules) {
        return {};
    }
    if (m_rules->foldsByIndentation()) {
        const int indentation = indentationOf(header.text());
        QTextBlock last;
        for (QTextBlock block = header.next(); indentation >= 0 && block.isValid(); block = block.next()) {
            const int inner = indentationOf(block.text());
            if (inner >= 0 && inner <= indentation) {
                break;
            }
            if (inner >= 0) {
                last = block;
            }
        }
        return last;
    }
    int balance = m_rules->bracketBalance(header.text());
    if (balance <= 0) {
        return {};
    }
    for (QTextBlock block = header.next(); block.isValid(); block = block.next()) {
        balance += m_rules->bracketBalance(block.text());
        if (balance <= 0) {
            // The closing line stays in view.
            return block.previous() == header ? QTextBlock() : block.previous();
        }
    }
    return m_document.lastBlock();
}

void CodeEditor::setFolded(const QTextBlock& header, bool isFolded) {
    const QTextBlock end = foldEnd(header);
    const int endNumber = end.isValid() ? end.blockNumber() : header.blockNumber();
    if (isFolded) {
        if (!end.isValid()) {
            return;
        }
        lineOf(header).isFolded = true;
        for (QTextBlock block = header.next(); block.isValid() && block.blockNumber() <= endNumber;
             block = block.next()) {
            block.setVisible(false);
        }
        if (!m_cursor.block().isVisible()) {
            QTextCursor cursor = m_cursor;
            cursor.setPosition(header.position() + header.length() - 1);
            placeCursor(cursor);
        }
        return;
    }
    lineOf(header).isFolded = false;
    // What lies hidden right after the line opens too, even where an edit has moved the end of its block.
    QTextBlock block = header.next();
    while (block.isValid() && (block.blockNumber() <= endNumber || !block.isVisible())) {
        block.setVisible(true);
        const auto* inner = static_cast<Line*>(block.userData());
        if (inner != nullptr && inner->isFolded) {
            if (const QTextBlock innerEnd = foldEnd(block); innerEnd.isValid()) {
                block = innerEnd;
            }
        }
        block = block.next();
    }
}

void CodeEditor::reveal(const QTextBlock& block) {
    while (!block.isVisible()) {
        QTextBlock header = block.previous();
        while (header.isValid() && !(header.isVisible() && isFolded(header.blockNumber()))) {
            header = header.previous();
        }
        if (!header.isValid()) {
            QTextBlock(block).setVisible(true);
            return;
        }
        setFolded(header, false);
    }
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

// Painting: only the lines in view.

void CodeEditor::paint(QPainter* painter) {
    painter->fillRect(boundingRect(), editorColors::background);
    double top = margin - m_topOffset;
    for (QTextBlock block = topBlock(); block.isValid() && top < height(); block = nextVisible(block)) {
        paintLine(*painter, block, top);
        top += heightOf(block);
    }
}

void CodeEditor::paintLine(QPainter& painter, const QTextBlock& block, double top) {
    QTextLayout& layout = layoutOf(block);
    const bool isCursorLine = block == m_cursor.block();
    const double left = textLeft();

    if (isCursorLine && hasActiveFocus() && !m_cursor.hasSelection()) {
        const QTextLine row = layout.lineForTextPosition(m_cursor.positionInBlock());
        painter.fillRect(QRectF(0, top + row.y(), width(), m_lineHeight), editorColors::currentLine);
    }

    QList<QTextLayout::FormatRange> marks;
    const auto mark = [&](int start, int end, const QColor& colour) {
        const int from = std::max(start - block.position(), 0);
        const int to = std::min(end - block.position(), block.length());
        if (to > from) {
            QTextCharFormat format;
            format.setBackground(colour);
            marks.append({.start = from, .length = to - from, .format = format});
        }
    };
    if (m_cursor.hasSelection()) {
        mark(m_cursor.selectionStart(), m_cursor.selectionEnd(), editorColors::selection);
    }
    const std::optional<int> current =
        m_find.currentIndex() >= 0 ? std::optional(m_find.matches().at(std::size_t(m_find.currentIndex())).position)
                                   : std::nullopt;
    for (const CodeFind::Match& match : m_find.matchesInLine(block)) {
        mark(match.position, match.position + match.length,
             match.position == current ? editorColors::currentMatch : editorColors::match);
    }
    painter.setPen(editorColors::text);
    layout.draw(&painter, {left, top}, marks);

    if (isCursorLine && hasActiveFocus() && !m_isReadOnly) {
        painter.setPen(editorColors::caret);
        const int inBlock = m_cursor.positionInBlock() + (m_preedit.isEmpty() ? 0 : m_preeditCursor);
        layout.drawCursor(&painter, {left, top}, inBlock, 2);
    }

    // The gutter: the number of the line, and whether it folds.
    painter.setFont(m_font);
    painter.setPen(isCursorLine ? editorColors::text : editorColors::gutterText);
    const QRectF numberBox(0, top, foldLeft() - 4, m_lineHeight);
    painter.drawText(numberBox, Qt::AlignRight | Qt::AlignVCenter, QString::number(block.blockNumber() + 1));
    const bool folded = isFolded(block.blockNumber());
    if (folded || canFold(block.blockNumber())) {
        const QPointF centre(foldLeft() + foldWidth / 2, top + m_lineHeight / 2);
        const double size = std::min(4.0, m_lineHeight / 4);
        QPainterPath chevron;
        if (folded) {
            chevron.moveTo(centre + QPointF(-size / 2, -size));
            chevron.lineTo(centre + QPointF(size / 2, 0));
            chevron.lineTo(centre + QPointF(-size / 2, size));
        } else {
            chevron.moveTo(centre + QPointF(-size, -size / 2));
            chevron.lineTo(centre + QPointF(0, size / 2));
            chevron.lineTo(centre + QPointF(size, -size / 2));
        }
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(editorColors::gutterText, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(chevron);
        painter.restore();
    }
    if (folded) {
        // What is hidden shows as a mark after the line.
        const QTextLine last = layout.lineAt(layout.lineCount() - 1);
        const QRectF box(left + last.naturalTextWidth() + m_digitWidth, top + last.y() + 2, 3 * m_digitWidth,
                         m_lineHeight - 4);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(editorColors::selection);
        painter.drawRoundedRect(box, 3, 3);
        painter.setPen(editorColors::gutterText);
        painter.drawText(box, Qt::AlignCenter, u"\u2026"_qs);
        painter.restore();
    }
}

} // namespace veltora
