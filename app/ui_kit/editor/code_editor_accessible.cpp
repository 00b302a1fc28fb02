#include "ui_kit/editor/code_editor_accessible.h"

#include "l10n/messages.h"
#include "ui_kit/accessibility/item_accessible.h"
#include "ui_kit/accessibility/quick/quick_item_accessible.h"
#include "ui_kit/editor/code_editor.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>

namespace veltora {
namespace {

/// The characters from `start` to `end` of the document, its lines joined by line breaks.
QString textBetween(QTextDocument& document, int start, int end) {
    QTextCursor cursor(&document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, '\n');
    return text;
}

/// Lines are the document's: a line that wraps on the screen is read as one, with the line break that ends it.
/// Assistive technology counts in characters where Qt counts in UTF-16 units, so every offset is turned over both ways:
/// a flag is one character to it, as to the user.
class CodeEditorAccessible : public ItemAccessible,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit CodeEditorAccessible(CodeEditor* editor) : ItemAccessible(editor), m_editor(editor) {}

    QAccessible::Role role() const override { return QAccessible::EditableText; }

    QAccessible::State state() const override {
        QAccessible::State state = itemState();
        if (m_editor) {
            state.multiLine = true;
            state.readOnly = m_editor->isReadOnly();
            state.editable = !state.readOnly;
            state.selectableText = true;
        }
        return state;
    }

    QString text(QAccessible::Text type) const override {
        if (!m_editor) {
            return {};
        }
        switch (type) {
        case QAccessible::Name:
            return accessibleText(m_editor, QAccessible::Name);
        case QAccessible::Description:
            // Where Tab does not indent it leaves, as anywhere else.
            return m_editor->isReadOnly() ? QString() : toolkitMessages::codeEditorKeys();
        default:
            return {};
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            // A read-only editor offers no edits at all rather than answer each with a success that changed nothing.
            return m_editor && !m_editor->isReadOnly() ? static_cast<QAccessibleEditableTextInterface*>(this) : nullptr;
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface*>(this);
        default:
            return nullptr;
        }
    }

    // The caret and the selection, of which there is at most one.

    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        if (m_editor && index == 0 && m_editor->textCursor().hasSelection()) {
            *startOffset = characters(m_editor->textCursor().selectionStart());
            *endOffset = characters(m_editor->textCursor().selectionEnd());
        }
    }

    int selectionCount() const override { return m_editor && m_editor->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int index) override {
        if (m_editor && index == 0) {
            m_editor->select(m_editor->cursorPosition(), m_editor->cursorPosition());
        }
    }

    void setSelection(int index, int startOffset, int endOffset) override {
        if (m_editor && index == 0) {
            m_editor->select(units(startOffset), units(endOffset));
        }
    }

    int cursorPosition() const override { return m_editor ? characters(m_editor->cursorPosition()) : 0; }

    void setCursorPosition(int position) override {
        if (m_editor) {
            m_editor->select(units(position), units(position));
        }
    }

    // The text.

    QString text(int startOffset, int endOffset) const override {
        if (!m_editor) {
            return {};
        }
        const int count = characterCount();
        const int end = endOffset < 0 || endOffset > count ? count : endOffset;
        const int start = std::clamp(startOffset, 0, end);
        return textBetween(m_editor->document(), units(start), units(end));
    }

    int characterCount() const override { return m_editor ? characters(unitCount()) : 0; }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        const auto [start, end] = unitAt(offset == -2 ? cursorPosition() : offset, boundary);
        *startOffset = start;
        *endOffset = end;
        return start < end ? text(start, end) : QString();
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        const int start = unitAt(offset == -2 ? cursorPosition() : offset, boundary).first;
        if (start <= 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return textAtOffset(start - 1, boundary, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        const int end = unitAt(offset == -2 ? cursorPosition() : offset, boundary).second;
        if (end >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return textAtOffset(end, boundary, startOffset, endOffset);
    }

    // Where the characters are on the screen, for those in view.

    QRect characterRect(int offset) const override {
        if (!m_editor || offset < 0 || offset > characterCount()) {
            return {};
        }
        const int start = units(offset);
        const QPointF point = m_editor->positionToPoint(start);
        if (point.isNull()) {
            return {};
        }
        const QFontMetricsF metrics(m_editor->font());
        const QString character = textBetween(m_editor->document(), start, units(offset + 1));
        const double width = character.isEmpty() || !character[0].isPrint() ? metrics.averageCharWidth()
                                                                            : metrics.horizontalAdvance(character);
        return QRectF(m_editor->mapToGlobal(point), QSizeF(width, metrics.height())).toAlignedRect();
    }

    int offsetAtPoint(const QPoint& point) const override {
        if (!m_editor) {
            return -1;
        }
        const QPointF inside = m_editor->mapFromGlobal(QPointF(point));
        return QRectF({}, m_editor->size()).contains(inside) ? characters(m_editor->positionAt(inside)) : -1;
    }

    void scrollToSubstring(int startIndex, int /*endIndex*/) override {
        if (m_editor) {
            m_editor->revealPosition(units(startIndex));
        }
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // Edits, offered only while the editor can be edited.

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (m_editor) {
            m_editor->replaceRange(units(startOffset), units(endOffset), text);
        }
    }

private:
    int unitCount() const { return m_editor->document().characterCount() - 1; }
    int characters(int units) const { return m_editor->characterOffsets().toCharacters(units); }
    int units(int characters) const { return m_editor->characterOffsets().toUnits(characters); }

    /// The unit of the text that `offset` lies in, as a range of offsets, all in characters.
    std::pair<int, int> unitAt(int offset, QAccessible::TextBoundaryType boundary) const {
        const int count = characterCount();
        offset = std::clamp(offset, 0, count);
        if (!m_editor || boundary == QAccessible::NoBoundary) {
            return {0, count};
        }
        if (boundary == QAccessible::CharBoundary) {
            return {offset, std::min(offset + 1, count)};
        }
        const auto [start, end] = unitsAt(units(offset), boundary);
        return {characters(start), characters(end)};
    }

    /// The same in UTF-16 units, as the document and Qt's boundary finder count.
    std::pair<int, int> unitsAt(int offset, QAccessible::TextBoundaryType boundary) const {
        const int count = unitCount();
        const QTextBlock block = m_editor->document().findBlock(offset);
        const int lineStart = block.position();
        const int lineEnd = std::min(lineStart + block.length(), count);
        if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
            return {lineStart, lineEnd};
        }
        if (offset - lineStart >= block.length() - 1) {
            // A line break is a unit of its own within a line.
            return {offset, lineEnd};
        }
        const QString line = block.text();
        QTextBoundaryFinder finder(
            boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence, line);
        finder.setPosition(offset - lineStart);
        const int after = int(finder.toNextBoundary());
        finder.setPosition(offset - lineStart);
        const int before = finder.isAtBoundary() ? offset - lineStart : int(finder.toPreviousBoundary());
        return {lineStart + std::max(0, before), lineStart + (after < 0 ? int(line.size()) : after)};
    }

    QPointer<CodeEditor> m_editor;
};

QAccessibleInterface* codeEditorFactory(const QString& /*className*/, QObject* object) {
    auto* editor = qobject_cast<CodeEditor*>(object);
    return editor != nullptr ? new CodeEditorAccessible(editor) : nullptr;
}

} // namespace

void installCodeEditorAccessibility() {
    // Factories are asked from the last one installed, so this one comes before the kit's, which answers every item.
    QAccessible::installFactory(codeEditorFactory);
}

void CodeEditorAnnouncer::textChanged(int position, int removed, int added) {
    if (!QAccessible::isActive()) {
        m_text.reset();
        return;
    }
    QTextDocument& document = m_editor.document();
    const int count = document.characterCount() - 1;
    // A change of the whole document counts the paragraph that ends it too.
    const QString addedText = textBetween(document, position, std::min(position + added, count));
    QString removedText;
    if (m_text) {
        removedText = m_text->mid(position, removed);
        m_text->replace(position, removedText.size(), addedText);
    } else {
        m_text = m_editor.text();
    }
    if (removedText.isEmpty() && addedText.isEmpty()) {
        return;
    }
    // The text before the change is the same before and after it, so the new text counts its characters.
    position = m_editor.characterOffsets().toCharacters(position);
    if (removedText.isEmpty()) {
        QAccessibleTextInsertEvent event(&m_editor, position, addedText);
        QAccessible::updateAccessibility(&event);
    } else if (addedText.isEmpty()) {
        QAccessibleTextRemoveEvent event(&m_editor, position, removedText);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(&m_editor, position, removedText, addedText);
        QAccessible::updateAccessibility(&event);
    }
}

void CodeEditorAnnouncer::cursorChanged() {
    const QTextCursor& cursor = m_editor.textCursor();
    const int position = cursor.position();
    // An empty selection is none, wherever the caret is.
    const int start = cursor.hasSelection() ? cursor.selectionStart() : 0;
    const int end = cursor.hasSelection() ? cursor.selectionEnd() : 0;
    const bool caretMoved = std::exchange(m_cursor, position) != position;
    const bool selectionChanged = start != m_selectionStart || end != m_selectionEnd;
    m_selectionStart = start;
    m_selectionEnd = end;
    if (!QAccessible::isActive()) {
        m_text.reset();
        return;
    }
    if (!m_text) {
        // From the moment assistive technology listens, so that the next edit can tell what it removed.
        m_text = m_editor.text();
    }
    const CharacterOffsets& offsets = m_editor.characterOffsets();
    if (caretMoved) {
        QAccessibleTextCursorEvent event(&m_editor, offsets.toCharacters(position));
        QAccessible::updateAccessibility(&event);
    }
    if (selectionChanged) {
        QAccessibleTextSelectionEvent event(&m_editor, offsets.toCharacters(start), offsets.toCharacters(end));
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace veltora
