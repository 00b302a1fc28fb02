/*
 * Presents a CodeEditor to assistive technology in two parts. CodeEditorAccessible answers queries
 * and passes selections and edits on to the editor, with each offset counted in characters of the
 * whole document and unitAt finding the character, word, sentence or line around one.
 * CodeEditorAnnouncer reports changes as they occur. It keeps a copy of the text, since the
 * document no longer holds what an edit removed, and cursorChanged takes that copy once assistive
 * technology is active, so that the next textChanged can use it.
 */
#include "ui_kit/accessibility/code_editor_accessible.h"

#include "l10n/messages.h"
#include "ui_kit/accessibility/password_accessible.h"
#include "ui_kit/accessibility/quick/quick_item_accessible.h"
#include "ui_kit/editor/code_editor.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPointer>
#include <QQuickWindow>
#include <QTextBoundaryFinder>

namespace veltora {
namespace {

/// The characters from `start` to `end` of the document, its lines joined by line breaks.
QString textBetween(QTextDocument& document, int start, int end) {
    QTextCursor cursor(&document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // Qt separates paragraphs with U+2029 in a selection. Each is replaced by exactly one
    // character, so offsets into the result still match those of the document.
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, '\n');
    return text;
}

/// Lines are the document's: a line that wraps on the screen is read as one, with the line break that ends it.
class CodeEditorAccessible : public QAccessibleInterface,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface,
                             public QAccessibleActionInterface {
public:
    explicit CodeEditorAccessible(CodeEditor* editor) : m_editor(editor) {}

    // The interface can outlive its editor. The guarded pointer then turns null, which is why the
    // methods below test it before use.
    bool isValid() const override { return !m_editor.isNull(); }
    QObject* object() const override { return m_editor; }
    QWindow* window() const override { return m_editor ? m_editor->window() : nullptr; }
    QAccessible::Role role() const override { return QAccessible::EditableText; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!m_editor) {
            state.invalid = true;
            return state;
        }
        state.multiLine = true;
        state.readOnly = m_editor->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        state.focusable = m_editor->isEnabled();
        state.focused = m_editor->hasActiveFocus();
        state.disabled = !m_editor->isEnabled();
        // Derived from rect(), so the state and the geometry cannot disagree about whether the
        // editor is shown.
        state.invisible = rect().isEmpty();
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

    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}

    QRect rect() const override {
        if (!m_editor || m_editor->window() == nullptr || !m_editor->isVisible() || qFuzzyIsNull(m_editor->opacity())) {
            return {};
        }
        return {m_editor->mapToGlobal(QPointF(0, 0)).toPoint(), m_editor->size().toSize()};
    }

    QAccessibleInterface* parent() const override { return m_editor ? accessibleParentOf(m_editor) : nullptr; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::TextInterface:
            // The cast is needed because of the multiple inheritance: each base sits at its own
            // address within the object, and a plain `this` turned into void* would point to the
            // wrong one.
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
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
        // Both offsets are already 0, so any other index, or an editor without a selection,
        // reports an empty range.
        if (m_editor && index == 0 && m_editor->textCursor().hasSelection()) {
            *startOffset = m_editor->textCursor().selectionStart();
            *endOffset = m_editor->textCursor().selectionEnd();
        }
    }

    int selectionCount() const override { return m_editor && m_editor->textCursor().hasSelection() ? 1 : 0; }
    // With one selection at most, adding one replaces the one that is there.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int index) override {
        if (m_editor && index == 0) {
            // Selecting from the caret to the caret drops the selection and leaves the caret in
            // place.
            m_editor->select(m_editor->cursorPosition(), m_editor->cursorPosition());
        }
    }

    void setSelection(int index, int startOffset, int endOffset) override {
        if (m_editor && index == 0) {
            m_editor->select(startOffset, endOffset);
        }
    }

    int cursorPosition() const override { return m_editor ? m_editor->cursorPosition() : 0; }

    void setCursorPosition(int position) override {
        if (m_editor) {
            m_editor->select(position, position);
        }
    }

    // The text.

    QString text(int startOffset, int endOffset) const override {
        if (!m_editor) {
            return {};
        }
        const int count = characterCount();
        // A negative end means the end of the text. The start is then held within 0 and that end,
        // so a reversed range is empty: with 10 characters, (4, -1) reads 4 to 10 and (8, 5) reads
        // nothing.
        const int end = endOffset < 0 || endOffset > count ? count : endOffset;
        const int start = std::clamp(startOffset, 0, end);
        return textBetween(m_editor->document(), start, end);
    }

    // Qt counts the separator that closes the last paragraph too, so an empty document has 1
    // character there and 0 here.
    int characterCount() const override { return m_editor ? m_editor->document().characterCount() - 1 : 0; }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        // An offset of -2 stands for the caret, here and in the two methods below.
        const auto [start, end] = unitAt(offset == -2 ? cursorPosition() : offset, boundary);
        *startOffset = start;
        *endOffset = end;
        return start < end ? text(start, end) : QString();
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        // The character just before the current unit lies in the previous one. In "ab cd" the word
        // at 3 starts at 3, so offset 2 is looked up, and that gives the space, which is a unit of
        // its own.
        const int start = unitAt(offset == -2 ? cursorPosition() : offset, boundary).first;
        if (start <= 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return textAtOffset(start - 1, boundary, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        // The end is exclusive and therefore the first offset of the next unit: in "ab cd" the
        // word at 0 ends at 2, where the space begins.
        const int end = unitAt(offset == -2 ? cursorPosition() : offset, boundary).second;
        if (end >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return textAtOffset(end, boundary, startOffset, endOffset);
    }

    // Where the characters are on the screen, for those in view.

    QRect characterRect(int offset) const override {
        // The offset just past the last character is allowed, since the caret can stand there.
        if (!m_editor || offset < 0 || offset > characterCount()) {
            return {};
        }
        const QPointF point = m_editor->positionToPoint(offset);
        if (point.isNull()) {
            return {};
        }
        const QFontMetricsF metrics(m_editor->font());
        const QChar character = m_editor->document().characterAt(offset);
        // A line break, or the end of the text, has no printed width to measure, so an average one
        // keeps the rectangle from being empty.
        const double width = character.isPrint() ? metrics.horizontalAdvance(character) : metrics.averageCharWidth();
        return QRectF(m_editor->mapToGlobal(point), QSizeF(width, metrics.height())).toAlignedRect();
    }

    int offsetAtPoint(const QPoint& point) const override {
        if (!m_editor) {
            return -1;
        }
        const QPointF inside = m_editor->mapFromGlobal(QPointF(point));
        // The editor is asked only about points within its bounds; a point outside gives -1 and
        // not the nearest character.
        return QRectF({}, m_editor->size()).contains(inside) ? m_editor->positionAt(inside) : -1;
    }

    void scrollToSubstring(int startIndex, int /*endIndex*/) override {
        if (m_editor) {
            // Only the start is brought into view; the end of the range is not considered.
            m_editor->revealPosition(startIndex);
        }
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        // No formatting is reported: the attributes are empty, and so is the range they cover.
        return {};
    }

    // Edits, which a read-only editor refuses.

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (m_editor) {
            // Deletions and insertions come through here as well, a deletion with an empty text
            // and an insertion with an empty range, so the editor has one place to refuse them.
            m_editor->replaceRange(startOffset, endOffset, text);
        }
    }

    QStringList actionNames() const override { return {setFocusAction()}; }
    QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

    void doAction(const QString& name) override {
        // Setting the focus is the one action on offer; other names, and a disabled editor, are
        // ignored.
        if (name == setFocusAction() && m_editor && m_editor->isEnabled()) {
            m_editor->forceActiveFocus(Qt::OtherFocusReason);
        }
    }

private:
    /// The unit of the text that `offset` lies in, as a range of offsets.
    std::pair<int, int> unitAt(int offset, QAccessible::TextBoundaryType boundary) const {
        const int count = characterCount();
        // Clamped first, so callers may pass any offset. Without an editor the count is 0 and the
        // result is {0, 0}.
        offset = std::clamp(offset, 0, count);
        if (!m_editor || boundary == QAccessible::NoBoundary) {
            return {0, count};
        }
        if (boundary == QAccessible::CharBoundary) {
            // At the end of the text this is an empty range, which textAtOffset turns into an
            // empty string.
            return {offset, std::min(offset + 1, count)};
        }
        const QTextBlock block = m_editor->document().findBlock(offset);
        const int lineStart = block.position();
        // A block's length includes its line break, and for the last block that lies beyond the
        // count. In "ab\ncd" the first line is 0 to 3, and the second would be 3 to 6 but is cut
        // to 5.
        const int lineEnd = std::min(lineStart + block.length(), count);
        if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary ||
            offset - lineStart >= block.length() - 1) {
            // A line break is a unit of its own within a line.
            return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary
                       ? std::pair{lineStart, lineEnd}
                       : std::pair{offset, lineEnd};
        }
        const QString line = block.text();
        // The finder sees a single line, so no word or sentence reaches across a line break, and
        // its positions are relative to the start of the line.
        QTextBoundaryFinder finder(
            boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence, line);
        finder.setPosition(offset - lineStart);
        const int after = int(finder.toNextBoundary());
        // toNextBoundary moved the finder, so it has to be put back before looking the other way.
        finder.setPosition(offset - lineStart);
        const int before = finder.isAtBoundary() ? offset - lineStart : int(finder.toPreviousBoundary());
        // The finder returns -1 when there is no boundary, which becomes the start or the end of
        // the line. For "one two" in a line that starts at 10, offset 15 is 5 within it: the
        // boundaries are 4 and 7, and the unit is 14 to 17.
        return {lineStart + std::max(0, before), lineStart + (after < 0 ? int(line.size()) : after)};
    }

    QPointer<CodeEditor> m_editor;
};

} // namespace

// Returns a new interface, or null when the object is null or not a CodeEditor.
QAccessibleInterface* codeEditorAccessible(QObject* object) {
    auto* editor = qobject_cast<CodeEditor*>(object);
    return editor != nullptr ? new CodeEditorAccessible(editor) : nullptr;
}

void CodeEditorAnnouncer::textChanged(int position, int removed, int added) {
    if (!QAccessible::isActive()) {
        // While nobody listens the copy is not kept up to date, so it is dropped; a stale one
        // would report the wrong text as removed later.
        m_text.reset();
        return;
    }
    QTextDocument& document = m_editor.document();
    const int count = document.characterCount() - 1;
    // A change of the whole document counts the paragraph that ends it too.
    const QString addedText = textBetween(document, position, std::min(position + added, count));
    QString removedText;
    if (m_text) {
        // The copy still has the text from before the edit. When "bc" in "abcd" becomes "x",
        // position 1 with 2 removed yields "bc", and the copy turns into "axd".
        removedText = m_text->mid(position, removed);
        // Uses the length actually found, which is smaller than `removed` when the count takes in
        // the final paragraph.
        m_text->replace(position, removedText.size(), addedText);
    } else {
        // The text as it is after the edit. What was removed is unknown in this case, so only an
        // addition is announced.
        m_text = m_editor.text();
    }
    if (removedText.isEmpty() && addedText.isEmpty()) {
        return;
    }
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
    // With 0 for both ends, a caret that moves from 5 to 8 without a selection leaves the pair
    // unchanged and causes no selection event.
    const int end = cursor.hasSelection() ? cursor.selectionEnd() : 0;
    // Stores the new position and compares the old one in a single step.
    const bool caretMoved = std::exchange(m_cursor, position) != position;
    const bool selectionChanged = start != m_selectionStart || end != m_selectionEnd;
    m_selectionStart = start;
    m_selectionEnd = end;
    // Comes after the fields are updated, so that when assistive technology starts, moves made
    // before then are not announced as new.
    if (!QAccessible::isActive()) {
        m_text.reset();
        return;
    }
    if (!m_text) {
        // From the moment assistive technology listens, so that the next edit can tell what it removed.
        m_text = m_editor.text();
    }
    if (caretMoved) {
        QAccessibleTextCursorEvent event(&m_editor, position);
        QAccessible::updateAccessibility(&event);
    }
    if (selectionChanged) {
        QAccessibleTextSelectionEvent event(&m_editor, start, end);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace veltora
