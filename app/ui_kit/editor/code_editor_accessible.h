// What assistive technology reads of the code editor: its text by characters, words and lines, the caret and the
// selection, and what it is told as they change. It can edit the text too, as a user could, unless it is read-only.
#pragma once

#include <QString>

#include <optional>

namespace veltora {

class CodeEditor;

/// Lets every code editor answer assistive technology with its own interface. Each engine of the kit calls it after
/// the kit's own; the first call counts.
void installCodeEditorAccessibility();

/// Tells assistive technology of the changes of one editor's text, caret and selection while it listens. Meanwhile it
/// keeps a copy of the text, since what an edit removed is told too and the document no longer has it.
class CodeEditorAnnouncer {
public:
    explicit CodeEditorAnnouncer(CodeEditor& editor) : m_editor(editor) {}

    /// At `position`, `removed` UTF-16 units gave way to `added`, as the document tells of a change.
    void textChanged(int position, int removed, int added);
    /// The caret may have moved, and the selection changed.
    void cursorChanged();

private:
    CodeEditor& m_editor;
    std::optional<QString> m_text;
    int m_cursor = 0;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
};

} // namespace veltora
