// The code editor's lines in view: their layouts and colours, the geometry, scrolling and painting.
#include "ui_kit/editor/code_editor_line.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>

#include <cmath>

namespace veltora {
namespace {

/// Above the first line and below the last.
constexpr double margin = 8;
// The strip for the fold chevron, at the right end of the gutter. `gutterWidth` includes it, and
// `foldLeft` gives its left edge.
constexpr double foldWidth = 20;
/// A change of more lines than this is coloured as the lines come into view, not at once.
constexpr int eagerHighlightLimit = 1000;

} // namespace

// Lines and their layouts.

CodeEditor::Line& CodeEditor::lineOf(const QTextBlock& block) const {
    auto* line = static_cast<Line*>(block.userData());
    if (line == nullptr) {
        line = new Line;
        // `setUserData` is not const, so it is called on a copy, which is a handle to the same
        // block. The block then owns the line and deletes it along with itself, so no other code
        // may delete it or keep a reference beyond the block's life.
        QTextBlock(block).setUserData(line);
    }
    return *line;
}

// Gives the block's layout and makes it anew only when the width or the generation no longer
// matches. Setting `width` to -1 is thus enough to have a line laid out again, and raising
// `m_layoutGeneration` does the same for every line at once, without a walk through the document.
QTextLayout& CodeEditor::layoutOf(const QTextBlock& block) {
    Line& line = lineOf(block);
    const double width = textWidth();
    if (line.width != width || line.generation != m_layoutGeneration) {
        // The colours have to be there before `setFormats` reads them. This call may also set
        // `line.width` to -1, which is why the width is stored only at the end.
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
        // Text still being composed by an input method is not in the document, so it is laid into
        // the cursor's line only. Position -1 with an empty string takes away what an earlier
        // layout held.
        layout.setPreeditArea(hasPreedit ? m_cursor.positionInBlock() : -1, hasPreedit ? m_preedit : QString());
        // Without the cache, the layout drops its shaping data after `endLayout` and has to work
        // it out again for each drawing.
        layout.setCacheEnabled(true);
        layout.beginLayout();
        double y = 0;
        // Every row gets the same height whatever its font needs: with a line height of 20, three
        // rows stand at 0, 20 and 40. `heightOf` and `positionAt` count on this when they multiply
        // or divide by `m_lineHeight`. An empty text still gives one row.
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

// A hidden line has no height and is not laid out for the answer.
double CodeEditor::heightOf(const QTextBlock& block) {
    return block.isVisible() ? layoutOf(block).lineCount() * m_lineHeight : 0;
}

// Counts the rows of a hidden line too, unlike `heightOf`; 0 means that there is no such line.
int CodeEditor::rowsOfLine(int line) {
    const QTextBlock block = m_document.findBlockByNumber(line);
    return block.isValid() ? layoutOf(block).lineCount() : 0;
}

// Highlighting: the lines before `m_highlightedLines` are coloured, and each line starts from the state in which the
// line before it ended, kept as the block's user state.

void CodeEditor::highlightLine(QTextBlock block) {
    Line& line = lineOf(block);
    line.formats.clear();
    // A block that was never coloured has the user state -1, which counts as 0 here, the state in
    // which nothing is open.
    const int start = block.previous().isValid() ? std::max(0, block.previous().userState()) : 0;
    block.setUserState(m_rules ? m_rules->highlight(block.text(), start, line.formats) : 0);
    // The new formats reach the layout only when `layoutOf` makes it again, so the old one is
    // given up.
    line.width = -1;
}

// Colours every line from the first uncoloured one up to and including `block`, since none can be
// coloured without the end state of the one before. With 10 lines coloured and block number 14
// asked for, numbers 10 to 14 are done and the count becomes 15. A jump to the end of a long
// document therefore colours all that lies between.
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
    // How many lines the change added, or took away if negative: from 100 lines to 103 gives 3.
    // The new count is stored before any early return, or the next change would be measured from
    // an old one.
    const int shift = lineCount - std::exchange(m_lineCountBefore, lineCount);
    const int firstNumber = first.blockNumber();
    const int lastNumber = last.blockNumber();
    // The change lies wholly in lines that are not coloured yet; `highlightUpTo` gets to them when
    // they are needed.
    if (m_highlightedLines <= firstNumber) {
        return;
    }
    // The lines after the change were coloured as far as before, and stay so unless its end state reaches them.
    const int colouredAfter = m_highlightedLines + shift;
    if (lastNumber - firstNumber > eagerHighlightLimit) {
        // Colouring takes up again at the first changed line when `highlightUpTo` is next asked
        // for a line from there on.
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
    // `number` is the first line that the loop did not colour. If it stopped at 11 and 200 lines
    // had colours, the count stays 200.
    m_highlightedLines = std::max(number, colouredAfter);
}

void CodeEditor::onContentsChange(int position, int removed, int added) {
    m_characterOffsets.reset();
    m_announcer.textChanged(position, removed, added);
    const QTextBlock first = m_document.findBlock(position);
    // The end of the change can lie past the last position of the document, where no block is
    // found.
    QTextBlock last = m_document.findBlock(position + added);
    if (!last.isValid()) {
        last = m_document.lastBlock();
    }
    // Text that changes comes into view, and a line that no longer holds what it folded opens.
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        // Only lines that already have data need a reset. Asking `lineOf` for the others would
        // create an object for each line of a long paste.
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
    // After a deletion the top line may no longer exist.
    m_topLine = std::min(m_topLine, m_document.blockCount() - 1);
    emit textChanged();
    update();
}

// Geometry.

double CodeEditor::gutterWidth() const {
    // 99 lines need two digits and 1000 need four, as log10 gives 3 and one is added. Taking at
    // least two keeps the text from moving sideways when the tenth line comes, and the inner
    // maximum keeps zero out of the logarithm. The 4 is the gap between number and chevron that
    // `paintLine` leaves too.
    const int digits = std::max(2, int(std::log10(std::max(1, m_document.blockCount()))) + 1);
    return 12 + digits * m_digitWidth + 4 + foldWidth;
}

double CodeEditor::foldLeft() const {
    return gutterWidth() - foldWidth;
}

double CodeEditor::textWidth() const {
    // The lower limit gives the layouts a usable width while the editor is very narrow or has no
    // size yet.
    return std::max(4 * m_digitWidth, width() - textLeft() - 12);
}

double CodeEditor::viewHeight() const {
    // At least one row, so that `showCursor` and `clampScroll` still have room for a line when the
    // item is tiny.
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
    // `m_topLine` can name a line that a fold has hidden since; the nearest visible line above it
    // stands in.
    while (block.isValid() && !block.isVisible()) {
        block = block.previous();
    }
    return block.isValid() ? block : m_document.begin();
}

// Gives the top of a line in the item's coordinates, or nothing when the line is hidden or out of
// view. It adds up heights from the top line down, so it lays out no more than the lines in view.
std::optional<CodeEditor::Place> CodeEditor::placeOf(const QTextBlock& block) {
    if (block.blockNumber() < m_topLine || !block.isVisible()) {
        return std::nullopt;
    }
    // The offset is the part of the top line that is scrolled out: with 30 pixels out and the
    // margin of 8, that line starts at -22.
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
        // Stopping at the line that crosses the lower edge keeps a point far below, as in a drag,
        // from laying out the rest of the document.
        if (point.y() < top + height || top + height > this->height()) {
            break;
        }
        top += height;
    }
    const QTextLayout& layout = layoutOf(block);
    const int row = std::clamp(int((point.y() - top) / m_lineHeight), 0, layout.lineCount() - 1);
    const int column = layout.lineAt(row).xToCursor(point.x() - textLeft());
    // The length of a block counts its separator: "abc" has length 4, so the column is at most 3
    // and the position stays on this line.
    return block.position() + std::min(column, block.length() - 1);
}

// The top of the row that holds the position, in the item's coordinates, or a null point when its
// line is not in view.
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
    // The layout counts composed text as part of the line, so the caret stands as many places
    // further on as it has moved within that text.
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
    setTop(topBlock(), m_topOffset + pixels);
    clampScroll();
    emit scrolled();
    update();
}

// Keeps the view from ending below the last line. It returns at the first line that fills the
// view, so usually only lines in view are laid out.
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
    setTop(top, m_topOffset - (viewHeight() - bottom));
}

void CodeEditor::setTop(QTextBlock top, double offset) {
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
}

double CodeEditor::scrollSize() const {
    // An estimate that takes each line as one row, since counting wrapped rows would mean laying
    // out the whole document. A view of 400 over 100 lines of 20 gives 0.2.
    return std::min(1.0, viewHeight() / (m_document.blockCount() * m_lineHeight));
}

double CodeEditor::scrollPosition() const {
    const QTextBlock top = topBlock();
    // A const method can't call `layoutOf`, so it uses the rows of a layout that is already there,
    // or else one row.
    const auto* line = static_cast<Line*>(top.userData());
    const double rows = line != nullptr && line->layout.lineCount() > 0 ? line->layout.lineCount() : 1;
    const double fraction = (top.blockNumber() + m_topOffset / (rows * m_lineHeight)) / m_document.blockCount();
    return std::clamp(fraction, 0.0, 1.0 - scrollSize());
}

void CodeEditor::setScrollPosition(double position) {
    // Setting the value that `scrollPosition` has just given must not move the view or emit again,
    // as happens when a scroll bar is bound both ways.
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
    // A line inside a fold has no place in the view, so it is opened before anything is measured.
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
        setTop(block, rowTop + m_lineHeight - viewHeight());
    }
    emit scrolled();
    update();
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

    // Only the row with the cursor is filled, not the whole wrapped line, and it goes first so
    // that the text is drawn over it.
    if (isCursorLine && hasActiveFocus() && !m_cursor.hasSelection()) {
        const QTextLine row = layout.lineForTextPosition(m_cursor.positionInBlock());
        painter.fillRect(QRectF(0, top + row.y(), width(), m_lineHeight), editorColors::currentLine);
    }

    QList<QTextLayout::FormatRange> marks;
    // Cuts a range of document positions down to this line. For a block at 100 with length 11, the
    // range 105 to 130 becomes start 5 and length 6; a range that lies outside leaves nothing and
    // is dropped.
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
    // An empty value equals no position, so without a current match each one gets the plain
    // colour.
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
    // The box is one row high, so a wrapped line has its number beside its first row.
    const QRectF numberBox(0, top, foldLeft() - 4, m_lineHeight);
    painter.drawText(numberBox, Qt::AlignRight | Qt::AlignVCenter, QString::number(block.blockNumber() + 1));
    const bool folded = isFolded(block.blockNumber());
    if (folded || canFold(block.blockNumber())) {
        const QPointF centre(foldLeft() + foldWidth / 2, top + m_lineHeight / 2);
        const double size = std::min(4.0, m_lineHeight / 4);
        QPainterPath chevron;
        // The chevron points right when the line is folded and down when it can be folded.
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
