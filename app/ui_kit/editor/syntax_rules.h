// How the code editor colours a line and where a foldable block begins and ends, for each language that it knows.
// A line is coloured from the state that the line before it ended in, so a change re-colours only as far as the
// states differ from before.
#pragma once

#include <QColor>
#include <QTextLayout>

#include <memory>

namespace veltora {

/// The editor's colours, the same in light and dark mode, so that a script looks as it does in other tools.
namespace editorColors {
inline const QColor background{0xFA, 0xFA, 0xFA};
inline const QColor text{0x38, 0x3A, 0x42};
inline const QColor comment{0xA0, 0xA1, 0xA7};
inline const QColor keyword{0xA6, 0x26, 0xA4};
inline const QColor string{0x50, 0xA1, 0x4F};
inline const QColor number{0x98, 0x68, 0x01};
inline const QColor literal{0x01, 0x84, 0xBB};
inline const QColor title{0x40, 0x78, 0xF2};
inline const QColor builtIn{0xC1, 0x84, 0x01};
inline const QColor deletion{0xE4, 0x56, 0x49};
inline const QColor gutterText{0x9D, 0x9D, 0x9F};
inline const QColor currentLine{0x38, 0x3A, 0x42, 0x0C};
inline const QColor selection{0xE5, 0xE5, 0xE6};
inline const QColor match{0xF5, 0xD0, 0x6F, 0x80};
inline const QColor currentMatch{0xF0, 0x9A, 0x2E, 0x90};
inline const QColor caret{0x52, 0x6F, 0xFF};
} // namespace editorColors

using FormatRanges = QList<QTextLayout::FormatRange>;

class SyntaxRules {
public:
    virtual ~SyntaxRules() = default;

    /// Adds the coloured ranges of `line` and gives the state in which it ends. The first line starts from 0.
    virtual int highlight(QStringView line, int state, FormatRanges& formats) const = 0;

    /// Brackets that `line` opens minus those it closes, outside strings and comments. A block of a language of
    /// brackets runs from a line that opens one to the line that closes it.
    virtual int bracketBalance(QStringView line) const;
    /// A block of such a language is a line and those after it that are indented deeper.
    virtual bool foldsByIndentation() const { return false; }
};

/// For "yaml", "javascript" or "json"; none for any other name, which leaves the text plain.
std::unique_ptr<SyntaxRules> syntaxRulesFor(const QString& language);

/// Leading blanks, a tab counting as one; -1 for a line that holds nothing else.
int indentationOf(QStringView line);

} // namespace veltora
