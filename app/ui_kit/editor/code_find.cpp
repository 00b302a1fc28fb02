/*
 * Finds the places in the editor's document that fit the search text, one line at a time, and
 * keeps them in order of position with the index of the current one. A changed text or option
 * searches at once and selects a match. An edit of the document only starts a timer, whose search
 * leaves the selection alone, so that it does not disturb typing. The order by position is what
 * allows the binary searches for the current match and for the matches of one line.
 */
#include "ui_kit/editor/code_find.h"

#include "ui_kit/editor/code_editor.h"

#include <QRegularExpression>
#include <QTextBlock>

namespace veltora {

CodeFind::CodeFind(CodeEditor& editor) : QObject(&editor), m_editor(editor) {
    m_research.setSingleShot(true);
    // With 0 the timer fires once control is back in the event loop.
    m_research.setInterval(0);
    connect(&m_research, &QTimer::timeout, this, [this] { search(false); });
    connect(&editor.document(), &QTextDocument::contentsChanged, this, [this] {
        if (m_isActive) {
            m_research.start();
        }
    });
}

void CodeFind::setText(const QString& text) {
    // `exchange` stores the new text and gives back the old, so setting the same text again does
    // not search or select.
    if (std::exchange(m_text, text) != text) {
        search(true);
    }
}

void CodeFind::setCaseSensitive(bool isCaseSensitive) {
    if (std::exchange(m_isCaseSensitive, isCaseSensitive) != isCaseSensitive) {
        search(true);
    }
}

void CodeFind::setRegularExpression(bool isRegularExpression) {
    if (std::exchange(m_isRegularExpression, isRegularExpression) != isRegularExpression) {
        search(true);
    }
}

void CodeFind::open() {
    const QTextCursor& cursor = m_editor.textCursor();
    const bool isWithinLine = cursor.hasSelection() && m_editor.document().findBlock(cursor.selectionStart()) ==
                                                           m_editor.document().findBlock(cursor.selectionEnd());
    if (isWithinLine) {
        m_text = m_editor.selectedText();
    }
    // The search finds nothing while inactive, so this has to be set before it.
    if (!std::exchange(m_isActive, true)) {
        emit activeChanged();
    }
    search(true);
    emit opened();
}

void CodeFind::close() {
    // A search that still waits would otherwise run after closing.
    m_research.stop();
    m_matches.clear();
    m_currentIndex = -1;
    if (std::exchange(m_isActive, false)) {
        emit activeChanged();
    }
    emit changed();
    m_editor.update();
}

void CodeFind::next() {
    if (!m_matches.empty()) {
        makeCurrent((m_currentIndex + 1) % matchCount());
    }
}

void CodeFind::previous() {
    if (!m_matches.empty()) {
        // Adding the count first keeps the sum from going negative: from 0 of 5 it gives 4 % 5 =
        // 4, the last match.
        makeCurrent((m_currentIndex + matchCount() - 1) % matchCount());
    }
}

std::optional<QRegularExpression> CodeFind::pattern() const {
    const auto options =
        m_isCaseSensitive ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption;
    QRegularExpression expression(m_isRegularExpression ? m_text : QRegularExpression::escape(m_text), options);
    // An expression that is only half typed, such as "(", is not valid and simply has no matches.
    return expression.isValid() ? std::optional(expression) : std::nullopt;
}

void CodeFind::search(bool selectsMatch) {
    m_matches.clear();
    // An empty text must not get to the loop below, where it would be found at the same place
    // without end.
    const std::optional<QRegularExpression> expression = m_isActive && !m_text.isEmpty() ? pattern() : std::nullopt;
    const Qt::CaseSensitivity sensitivity = m_isCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (QTextBlock block = m_editor.document().begin(); expression && block.isValid(); block = block.next()) {
        const QString line = block.text();
        if (!m_isRegularExpression) {
            // Matches don't overlap: "aa" in "aaaa" is found at 0 and 2.
            for (qsizetype at = line.indexOf(m_text, 0, sensitivity); at >= 0;
                 at = line.indexOf(m_text, at + m_text.size(), sensitivity)) {
                m_matches.push_back({.position = block.position() + int(at), .length = int(m_text.size())});
            }
            continue;
        }
        // Matches of no length would each be found again at the same place.
        for (auto it = expression->globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (match.capturedLength() > 0) {
                m_matches.push_back(
                    {.position = block.position() + int(match.capturedStart()), .length = int(match.capturedLength())});
            }
        }
    }
    // The current match is the first at or after the selection, so that typing on in the field keeps its place.
    const int from = m_editor.textCursor().selectionStart();
    const auto after = std::ranges::lower_bound(m_matches, from, {}, &Match::position);
    // When all matches lie before the selection, the first in the document becomes current.
    m_currentIndex = m_matches.empty() ? -1 : after == m_matches.end() ? 0 : int(after - m_matches.begin());
    if (selectsMatch && m_currentIndex >= 0) {
        makeCurrent(m_currentIndex);
    } else {
        emit changed();
        m_editor.update();
    }
}

// The index must be that of a match, so callers check for an empty list first.
void CodeFind::makeCurrent(int index) {
    m_currentIndex = index;
    const Match& match = m_matches.at(std::size_t(index));
    m_editor.select(match.position, match.position + match.length);
    emit changed();
    m_editor.update();
}

std::vector<CodeFind::Match> CodeFind::matchesInLine(const QTextBlock& block) const {
    const auto first = std::ranges::lower_bound(m_matches, block.position(), {}, &Match::position);
    // The start of the next line is the bound and is left out. Since the search reads line by
    // line, no match crosses it.
    const auto last =
        std::ranges::lower_bound(first, m_matches.end(), block.position() + block.length(), {}, &Match::position);
    return {first, last};
}

} // namespace veltora
