// Runs the command-line tools of macOS that the program relies on: asynchronously, and never through a shell.
#pragma once

#include "base/enums.h"
#include "base/task.h"

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(SystemTool, networksetup, route, stat, osascript)

struct ToolResult {
    /// -1 when the tool could not be started or was killed.
    int exitCode = -1;
    QString output;
    QString errorOutput;

    bool succeeded() const { return exitCode == 0; }
};

/// Where this operating system keeps a tool.
QString standardToolPath(SystemTool tool);

class SystemTools : public QObject {
public:
    /// Takes the tools from `directory`, or from their standard places.
    explicit SystemTools(std::optional<QString> directory = {}) : m_directory(std::move(directory)) {}

    /// Never fails: the result tells what happened.
    Task<ToolResult> run(SystemTool tool, const QStringList& arguments);

private:
    std::optional<QString> m_directory;
};

/// Starts a program, which ends with `owner` at the latest.
Task<ToolResult> runProgram(QObject* owner, const QString& program, const QStringList& arguments);

} // namespace veltora
