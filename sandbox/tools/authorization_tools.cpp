/*
 * Imitates `stat` and `osascript` on a shared ToolsState. runOsascript unwraps the shell command
 * from an AppleScript line, splits it into words and compares them with the one command it
 * accepts; on a match the file's path joins `state.authorized`. runStat consults that same list,
 * so a granted file is reported as root's from then on. Arguments are checked first, then that the
 * file exists, and either check throws before the state is touched.
 */
#include "tools.h"

#include <QFile>
#include <QRegularExpression>

namespace veltora::sandbox {
namespace {

/// The command of a script that is nothing but one privileged `do shell script`.
QString shellCommandOf(const QString& script) {
    // `\A` and `\z` make the whole script match, so a second statement or a trailing line break is
    // refused.
    static const QRegularExpression form(
        R"re(\Ado shell script "((?:[^"\\]|\\["\\])*)" with administrator privileges\z)re");
    static const QRegularExpression escape(R"(\\(.))");
    const auto match = form.match(script);
    requireArguments(match.hasMatch());
    return match.captured(1).replace(escape, R"(\1)");
}

/// Splits as a shell would, and fails for anything unquoted that a shell would act on, except "&&".
QStringList shellWords(const QString& command) {
    // `\G` ties each match to the end of the last one. The first character that fits no
    // alternative ends the iteration, which leaves `end` short of the command's size.
    static const QRegularExpression piece(R"(\G(?:'([^']*)'|\\(.)|([\w/:.+-]+|&&)|( +)))");
    QStringList words{QString()};
    qsizetype end = 0;
    for (const auto& match : piece.globalMatch(command)) {
        if (match.hasCaptured(4)) {
            // Only blanks begin a new word; other pieces join the current one, so `a'b c'd`
            // becomes the single word "ab cd".
            words.append(QString());
        } else {
            words.last() += match.captured(match.lastCapturedIndex());
        }
        end = match.capturedEnd();
    }
    requireArguments(end == command.size());
    return words;
}

void requireFile(const QString& path) {
    if (!QFile::exists(path)) {
        throw Error(path + ": No such file or directory");
    }
}

} // namespace

QString runStat(ToolsState& state, const QStringList& arguments) {
    requireArguments(arguments.size() == 3 && arguments[0] == "-f");
    requireFile(arguments[2]);
    const bool isRoots = state.authorized.contains(arguments[2]);
    QString output = arguments[1] + '\n';
    return output.replace("%Su", isRoots ? "root" : "user")
        .replace("%Sg", isRoots ? "admin" : "staff")
        .replace("%Sp", isRoots ? "-rwsr-xr-x" : "-rwxr-xr-x");
}

QString runOsascript(ToolsState& state, const QStringList& arguments) {
    requireArguments(arguments.size() == 2 && arguments[0] == "-e");
    const QStringList words = shellWords(shellCommandOf(arguments[1]));
    const QString path = words.last();
    // `path` is the last word and is expected in both places, so both commands have to name the
    // same file.
    requireArguments(words == QStringList{"/usr/sbin/chown", "root:admin", path, "&&", "/bin/chmod", "4755", path});
    requireFile(path);
    state.authorized << path;
    return {};
}

} // namespace veltora::sandbox
