// Stands in for the system tool that it is named after, and changes nothing but the state file.
#include "tools.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

using namespace veltora;
using namespace veltora::sandbox;

namespace {

constexpr qsizetype keptCommands = 500;

QString run(const QString& tool, const QStringList& arguments) {
    const QHash<QString, decltype(&runStat)> tools{
        {"networksetup", runNetworksetup}, {"route", runRoute}, {"stat", runStat}, {"osascript", runOsascript}};
    requireArguments(tools.contains(tool));

    const QString line = tool + ' ' + arguments.join(' ');
    std::optional<QString> output;
    editToolsState([&](ToolsState& state) {
        state.commands = BoundedList<QString>(keptCommands, state.commands << line).items();
        if (std::ranges::none_of(state.failing, [&](const QString& start) { return line.startsWith(start); })) {
            output = tools[tool](state, arguments);
        }
    });
    if (!output) {
        throw Error(tool == "osascript" ? "User canceled. (-128)" : "The command failed.");
    }
    return *output;
}

} // namespace

// Looking for leaks would slow down every one of the many short runs.
// NOLINTNEXTLINE: the name is LeakSanitizer's.
extern "C" int __lsan_is_turned_off() {
    return 1;
}

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString tool = QFileInfo(arguments.first()).fileName();
    try {
        std::fputs(run(tool, arguments.mid(1)).toUtf8().constData(), stdout);
        return 0;
    } catch (const Error& error) {
        // Like the real one, networksetup mixes its errors into its output.
        std::fprintf(tool == "networksetup" ? stdout : stderr, "** Error: %s\n", error.what());
        return 1;
    }
}
