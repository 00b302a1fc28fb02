// Folding in the code editor: a line whose block or indentation goes on hides what lies below it.
#include "ui_kit/editor/code_editor_line.h"

#include <QTextBlock>

namespace veltora {

// Folding.

bool CodeEditor::canFold(int line) {
    const QTextBlock block = m_document.findBlockByNumber(line);
    // The last line never folds, having nothing below it to hide, and neither does a number
    // outside the document, for which findBlockByNumber gives an invalid block.
    if (!m_rules || !block.isValid() || !block.next().isValid()) {
        return false;
    }
    if (m_rules->foldsByIndentation()) {
        // Lines with a negative indentation are passed over, so the first line below that has one
        // decides: under a header at 2, a line at 4 makes it foldable and a line at 2 does not.
        const int indentation = indentationOf(block.text());
        QTextBlock next = block.next();
        while (next.isValid() && indentationOf(next.text()) < 0) {
            next = next.next();
        }
        return indentation >= 0 && next.isValid() && indentationOf(next.text()) > indentation;
    }
    // Cheap enough to ask for every line in view: a block that closes on the next line has nothing to hide.
    const int balance = m_rules->bracketBalance(block.text());
    // A header with balance 1 followed by a line with -1 sums to 0 and has no fold, matching the
    // invalid block foldEnd returns there; followed by a line with 0 it stays at 1 and folds.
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
        // Moves on only at deeper lines, so lines of negative indentation at the end stay outside
        // the fold. With a header at 0 and then 4, -1, 4, -1, 0, the second 4 is the last line
        // hidden.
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
    // A block that is never closed runs to the end of the document.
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
        // The cursor may not stay in a hidden line. It goes to the end of the header, before the
        // line break that length() counts: position 10 and length 6 give 15.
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
    // Nested folds open from the outside in. Each pass clears the flag of one visible folded
    // header, so the same header is not found again and the loop ends.
    while (!block.isVisible()) {
        QTextBlock header = block.previous();
        while (header.isValid() && !(header.isVisible() && isFolded(header.blockNumber()))) {
            header = header.previous();
        }
        if (!header.isValid()) {
            // No fold accounts for the hidden line, so it is shown by itself. The copy is there
            // because setVisible is not const.
            QTextBlock(block).setVisible(true);
            return;
        }
        setFolded(header, false);
    }
}

} // namespace veltora
