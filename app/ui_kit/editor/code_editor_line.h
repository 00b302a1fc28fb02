// How the code editor keeps each line: its layout, its colours and whether it is folded.
#pragma once

#include "ui_kit/editor/code_editor.h"

#include <QTextLayout>

namespace veltora {

class CodeEditor::Line : public QTextBlockUserData {
public:
    QTextLayout layout;
    FormatRanges formats;
    /// The width that the layout was made for; -1 after a change of the text.
    double width = -1;
    int generation = -1;
    bool isFolded = false;
};

} // namespace veltora
