/*
 * Colours code one line at a time and tells how lines nest, with one class of rules for each
 * language. `highlight` appends ranges counted from the start of the line and returns a state,
 * which carries an open comment, template or block scalar into the next line; 0 means that nothing
 * is open. Lines therefore have to be given in order, each with the state that the line before it
 * returned. Folding goes by the brackets that `bracketBalance` counts or, for YAML, by
 * indentation. The scanners step over a string or comment whole, so its content is not taken for
 * code.
 */
#include "ui_kit/editor/syntax_rules.h"

#include <QRegularExpression>
#include <QSet>

namespace veltora {
namespace {

// The order has to match the array in `formatOf`, which is indexed by these values.
enum class Kind { comment, keyword, string, number, literal, title, builtIn, key };

QTextCharFormat formatOf(Kind kind) {
    // Built once, at the first call, since each coloured range asks for a format.
    static const auto formats = [] {
        const auto coloured = [](const QColor& colour, bool isItalic = false) {
            QTextCharFormat format;
            format.setForeground(colour);
            format.setFontItalic(isItalic);
            return format;
        };
        return std::array{coloured(editorColors::comment, true), coloured(editorColors::keyword),
                          coloured(editorColors::string),        coloured(editorColors::number),
                          coloured(editorColors::literal),       coloured(editorColors::title),
                          coloured(editorColors::builtIn),       coloured(editorColors::number)};
    }();
    return formats.at(static_cast<std::size_t>(kind));
}

void add(FormatRanges& formats, qsizetype start, qsizetype end, Kind kind) {
    // Callers may pass an empty range, such as a scalar of no length, and it leaves no trace.
    if (end > start) {
        formats.append({.start = int(start), .length = int(end - start), .format = formatOf(kind)});
    }
}

bool isIdentifierChar(QChar c) {
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

/// The end of the quoted text that starts at `start`; the end of the line when it is not closed.
qsizetype endOfQuoted(QStringView line, qsizetype start, bool hasEscapes = true) {
    const QChar quote = line[start];
    for (qsizetype i = start + 1; i < line.size(); ++i) {
        // A backslash takes the next character with it, so an escaped quote does not close the
        // text.
        if (hasEscapes && line[i] == '\\') {
            ++i;
        } else if (line[i] == quote) {
            // YAML doubles a single quote to escape it.
            if (!hasEscapes && i + 1 < line.size() && line[i + 1] == quote) {
                // In 'it''s' the pair at 3 and 4 is stepped over and the quote at 6 closes, so the
                // result is 7.
                ++i;
                continue;
            }
            return i + 1;
        }
    }
    return line.size();
}

// Takes letters as well, so that 0xFF and 1e5 are one number. A sign ends it: "1e-5" stops after
// "1e", and the caller goes on from there.
qsizetype endOfNumber(QStringView line, qsizetype start) {
    qsizetype i = start;
    while (i < line.size() && (line[i].isLetterOrNumber() || line[i] == '.' || line[i] == '_')) {
        ++i;
    }
    return i;
}

// How many more brackets the line opens than it closes: "f({ // }" gives 2, as the scan ends at
// the comment. A negative result means that it closes brackets of earlier lines.
int balanceOutsideStrings(QStringView line, QStringView openers, QStringView closers, bool hasLineComments) {
    int balance = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == '"' || c == '\'' || c == '`') {
            // The loop adds one, so this lands just behind the closing quote.
            i = endOfQuoted(line, i) - 1;
        } else if (hasLineComments && c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            break;
        } else if (openers.contains(c)) {
            ++balance;
        } else if (closers.contains(c)) {
            --balance;
        }
    }
    return balance;
}

// Two things can stay open at the end of a line, a block comment and a template, and each has its
// state. Quoted strings end with the line even when they are not closed.
class JavaScriptRules : public SyntaxRules {
public:
    // `normal` has to be 0, the state with which the first line of a document starts.
    enum State { normal, blockComment, templateLiteral };

    int highlight(QStringView line, int state, FormatRanges& formats) const override {
        static const QSet<QString> keywords{
            "async",    "await",    "break",  "case",   "catch",  "class",      "const",   "continue",
            "debugger", "default",  "delete", "do",     "else",   "export",     "extends", "finally",
            "for",      "function", "if",     "import", "in",     "instanceof", "let",     "new",
            "of",       "return",   "static", "super",  "switch", "this",       "throw",   "try",
            "typeof",   "var",      "void",   "while",  "with",   "yield"};
        static const QSet<QString> literals{"true", "false", "null", "undefined", "NaN", "Infinity"};
        static const QSet<QString> builtIns{"console", "Object", "Array",   "JSON",     "Math",       "Promise",
                                            "String",  "Number", "Boolean", "Map",      "Set",        "Date",
                                            "RegExp",  "Error",  "Symbol",  "parseInt", "parseFloat", "globalThis"};
        qsizetype i = 0;
        if (state == blockComment) {
            const qsizetype end = line.indexOf(u"*/");
            add(formats, 0, end < 0 ? line.size() : end + 2, Kind::comment);
            if (end < 0) {
                return blockComment;
            }
            i = end + 2;
        } else if (state == templateLiteral) {
            const qsizetype end = closingBackquote(line, 0);
            add(formats, 0, end < 0 ? line.size() : end, Kind::string);
            if (end < 0) {
                return templateLiteral;
            }
            i = end;
        }
        while (i < line.size()) {
            const QChar c = line[i];
            if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
                add(formats, i, line.size(), Kind::comment);
                return normal;
            }
            if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
                const qsizetype end = line.indexOf(u"*/", i + 2);
                add(formats, i, end < 0 ? line.size() : end + 2, Kind::comment);
                if (end < 0) {
                    return blockComment;
                }
                i = end + 2;
            } else if (c == '"' || c == '\'') {
                const qsizetype end = endOfQuoted(line, i);
                add(formats, i, end, Kind::string);
                i = end;
            } else if (c == '`') {
                const qsizetype end = closingBackquote(line, i + 1);
                add(formats, i, end < 0 ? line.size() : end, Kind::string);
                if (end < 0) {
                    return templateLiteral;
                }
                i = end;
            } else if (c.isDigit() && (i == 0 || !isIdentifierChar(line[i - 1]))) {
                const qsizetype end = endOfNumber(line, i);
                add(formats, i, end, Kind::number);
                i = end;
            } else if (isIdentifierChar(c)) {
                qsizetype end = i;
                while (end < line.size() && isIdentifierChar(line[end])) {
                    ++end;
                }
                const QString word = line.mid(i, end - i).toString();
                // A name after a dot is a property even when it is spelled like a keyword: in
                // "map.delete(k)", `delete` gets the colour of a call.
                const bool isMember = i > 0 && line[i - 1] == '.';
                if (!isMember && keywords.contains(word)) {
                    add(formats, i, end, Kind::keyword);
                } else if (!isMember && literals.contains(word)) {
                    add(formats, i, end, Kind::literal);
                } else if (!isMember && builtIns.contains(word)) {
                    add(formats, i, end, Kind::builtIn);
                } else if (end < line.size() && line[end] == '(') {
                    add(formats, i, end, Kind::title);
                }
                i = end;
            } else {
                ++i;
            }
        }
        return normal;
    }

    int bracketBalance(QStringView line) const override { return balanceOutsideStrings(line, u"{[(", u"}])", true); }

private:
    /// Just after the backquote that closes a template; -1 when it goes on to the next line.
    static qsizetype closingBackquote(QStringView line, qsizetype from) {
        for (qsizetype i = from; i < line.size(); ++i) {
            if (line[i] == '\\') {
                ++i;
            } else if (line[i] == '`') {
                return i + 1;
            }
        }
        return -1;
    }
};

// Nothing in JSON spans lines, so the state that comes in is ignored and 0 goes out.
class JsonRules : public SyntaxRules {
public:
    int highlight(QStringView line, int, FormatRanges& formats) const override {
        for (qsizetype i = 0; i < line.size();) {
            const QChar c = line[i];
            if (c == '"') {
                const qsizetype end = endOfQuoted(line, i);
                qsizetype next = end;
                while (next < line.size() && line[next].isSpace()) {
                    ++next;
                }
                // A string is a key when a colon follows, with or without spaces between: "port"
                // in `"port" : 443`. The colon has to be on the same line.
                add(formats, i, end, next < line.size() && line[next] == ':' ? Kind::key : Kind::string);
                i = end;
            } else if (c.isDigit() || c == '-') {
                // The scan for the end begins after the first character, because `endOfNumber`
                // would stop at a minus sign at once.
                const qsizetype end = endOfNumber(line, i + 1);
                add(formats, i, end, Kind::number);
                i = end;
            } else if (c.isLetter()) {
                qsizetype end = i;
                while (end < line.size() && line[end].isLetter()) {
                    ++end;
                }
                const QStringView word = line.mid(i, end - i);
                if (word == u"true" || word == u"false" || word == u"null") {
                    add(formats, i, end, Kind::literal);
                }
                i = end;
            } else {
                ++i;
            }
        }
        return 0;
    }

    int bracketBalance(QStringView line) const override { return balanceOutsideStrings(line, u"{[", u"}]", false); }
};

// Reads a line as bullets, then perhaps a key, then its value. Only block scalars reach over
// several lines, so they alone need a state.
class YamlRules : public SyntaxRules {
public:
    // A state above 0 is a block scalar whose key stands at the indentation `state - 1`.
    int highlight(QStringView line, int state, FormatRanges& formats) const override {
        const int indentation = indentationOf(line);
        // With state 3 the key stands at 2: a line indented by 4 still belongs to the scalar, one
        // at 2 ends it and is read as usual. A blank line has the indentation -1 and stays inside,
        // or an empty line would cut the scalar in two.
        if (state > 0 && (indentation < 0 || indentation > state - 1)) {
            add(formats, 0, line.size(), Kind::string);
            return state;
        }
        if (indentation < 0) {
            return 0;
        }
        qsizetype i = indentation;
        if (line.mid(i).startsWith(u"---") || line.mid(i).startsWith(u"...")) {
            add(formats, i, i + 3, Kind::title);
            i += 3;
        }
        // A line may hold several bullets, as in "- - a".
        while (i < line.size() && line[i] == '-' && (i + 1 == line.size() || line[i + 1] == ' ')) {
            add(formats, i, i + 1, Kind::title);
            i += 1;
            while (i < line.size() && line[i] == ' ') {
                ++i;
            }
        }
        if (i < line.size() && line[i] == '#') {
            add(formats, i, line.size(), Kind::comment);
            return 0;
        }
        const qsizetype colon = keyEnd(line, i);
        if (colon >= 0) {
            add(formats, i, colon, Kind::key);
            i = colon + 1;
        }
        return value(line, i, indentation, formats);
    }

    bool foldsByIndentation() const override { return true; }

private:
    /// The colon that ends a key starting at `start`; -1 when the text there is no key.
    static qsizetype keyEnd(QStringView line, qsizetype start) {
        qsizetype i = start;
        if (i < line.size() && (line[i] == '"' || line[i] == '\'')) {
            // A quoted key may hold a colon itself, as in `"a: b": 1`, so the search starts after
            // its closing quote. Only double quotes know backslash escapes.
            i = endOfQuoted(line, i, line[i] == '"');
        }
        for (; i < line.size(); ++i) {
            const QChar c = line[i];
            // A colon ends a key only before a space or the end of the line; "a:b" is plain text.
            if (c == ':' && (i + 1 == line.size() || line[i + 1] == ' ')) {
                return i;
            }
            // At the start, these characters open a flow collection, a block scalar, an anchor, an
            // alias or a tag, so `value` takes the text instead.
            if ((c == '#' && i > start && line[i - 1] == ' ') ||
                (i == start && QStringView(u"[{&*!|>'\"").contains(c))) {
                return -1;
            }
        }
        return -1;
    }

    int value(QStringView line, qsizetype i, int indentation, FormatRanges& formats) const {
        while (i < line.size() && line[i] == ' ') {
            ++i;
        }
        if (i < line.size() && (line[i] == '|' || line[i] == '>')) {
            // The header may hold digits and signs after its mark, as in "|2-"; they get the same
            // colour.
            qsizetype end = i + 1;
            while (end < line.size() && (line[end].isDigit() || line[end] == '-' || line[end] == '+')) {
                ++end;
            }
            add(formats, i, end, Kind::keyword);
            comment(line, end, formats);
            // One more than the indentation, so that a key at the left edge gives 1 and not 0,
            // which means that no scalar is open.
            return indentation + 1;
        }
        scalars(line, i, formats);
        return 0;
    }

    /// The values of a line, inside flow collections too: "{name: a, port: 443}".
    static void scalars(QStringView line, qsizetype i, FormatRanges& formats) {
        while (i < line.size()) {
            const QChar c = line[i];
            if (c == ' ' || c == ',' || c == '[' || c == ']' || c == '{' || c == '}') {
                ++i;
            } else if (c == '#' && (i == 0 || line[i - 1] == ' ')) {
                add(formats, i, line.size(), Kind::comment);
                return;
            } else if (c == '"' || c == '\'') {
                const qsizetype end = endOfQuoted(line, i, c == '"');
                add(formats, i, end, keyFollows(line, end) ? Kind::key : Kind::string);
                // The colon after a key is stepped over as well, or the next round would read it
                // as a scalar.
                i = end + (keyFollows(line, end) ? 1 : 0);
            } else {
                qsizetype end = i;
                // Spaces are part of a plain scalar, so "a b" is one. It ends at flow punctuation,
                // at a colon before a space or the line end, or at a comment mark after a space.
                while (end < line.size() && !QStringView(u",[]{}").contains(line[end]) &&
                       !(line[end] == ':' && (end + 1 == line.size() || line[end + 1] == ' ')) &&
                       !(line[end] == '#' && line[end - 1] == ' ')) {
                    ++end;
                }
                // Spaces at the end belong to the gap before what follows, and "443 " would not
                // pass as a number.
                qsizetype last = end;
                while (last > i && line[last - 1] == ' ') {
                    --last;
                }
                if (keyFollows(line, end)) {
                    add(formats, i, last, Kind::key);
                    // Steps over the colon. This also moves the scan on when the colon stands
                    // alone and the scalar before it is empty; without it the loop would not end.
                    ++end;
                } else {
                    add(formats, i, last, kindOfScalar(line.mid(i, last - i)));
                }
                i = end;
            }
        }
    }

    static bool keyFollows(QStringView line, qsizetype at) {
        return at < line.size() && line[at] == ':' && (at + 1 == line.size() || line[at + 1] == ' ');
    }

    static void comment(QStringView line, qsizetype from, FormatRanges& formats) {
        const qsizetype hash = line.indexOf('#', from);
        if (hash >= 0) {
            add(formats, hash, line.size(), Kind::comment);
        }
    }

    static Kind kindOfScalar(QStringView text) {
        static const QSet<QString> literals{"true", "false", "null", "~", "yes", "no", "on", "off"};
        // Anchored at both ends, so the whole scalar has to be a number: "1_000" is one, "1.2.3"
        // is text.
        static const QRegularExpression number(
            R"(^[-+]?(\d[\d_]*(\.\d*)?([eE][-+]?\d+)?|0x[\da-fA-F]+|0o[0-7]+|\.inf|\.nan)$)");
        // Anchors, aliases and tags.
        if (text.startsWith('&') || text.startsWith('*') || text.startsWith('!')) {
            return Kind::title;
        }
        // Compared in lower case, so "True" and "YES" count too.
        if (literals.contains(text.toString().toLower())) {
            return Kind::literal;
        }
        return number.match(text).hasMatch() ? Kind::number : Kind::string;
    }
};

} // namespace

// For rules that don't fold by brackets, no line opens or closes any.
int SyntaxRules::bracketBalance(QStringView) const {
    return 0;
}

// The names are compared exactly. Any other language gives null, which the editor takes as text
// without colours. The caller owns the rules.
std::unique_ptr<SyntaxRules> syntaxRulesFor(const QString& language) {
    if (language == "yaml") {
        return std::make_unique<YamlRules>();
    }
    if (language == "javascript") {
        return std::make_unique<JavaScriptRules>();
    }
    if (language == "json") {
        return std::make_unique<JsonRules>();
    }
    return nullptr;
}

// The number of blank characters before the text, where a tab counts as one. -1 stands for a line
// that is empty or blank throughout, to tell it from text at the left edge, which gives 0.
int indentationOf(QStringView line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!line[i].isSpace()) {
            return int(i);
        }
    }
    return -1;
}

} // namespace veltora
