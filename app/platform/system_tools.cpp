/*
 * Turns one run of an external program into a task: the end of the process or its failure to start
 * completes the result, and either path then frees the process object.
 */
#include "platform/system_tools.h"

#include "base/completer.h"
#include "platform/child_process.h"

namespace veltora {

Task<ToolResult> SystemTools::run(SystemTool tool, const QStringList& arguments) {
    return runProgram(this, m_directory ? *m_directory + '/' + nameOf(tool) : standardToolPath(tool), arguments);
}

Task<ToolResult> runProgram(QObject* owner, const QString& program, const QStringList& arguments) {
    const Completer<ToolResult> result;
    auto* process = new ChildProcess(owner);
    QObject::connect(process, &QProcess::finished, [process, result](int code, QProcess::ExitStatus status) {
        result.complete({.exitCode = status == QProcess::NormalExit ? code : -1,
                         .output = QString::fromUtf8(process->readAllStandardOutput()),
                         .errorOutput = QString::fromUtf8(process->readAllStandardError())});
        // Deferred, because the process is still emitting the signal handled here.
        process->deleteLater();
    });
    // A program that never started emits no `finished`, so its result is completed here, with the
    // exit code left at -1. A crash is followed by `finished`.
    QObject::connect(process, &QProcess::errorOccurred, [process, result](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            result.complete({.errorOutput = process->errorString()});
            process->deleteLater();
        }
    });
    process->start(program, arguments);
    return result.task();
}

} // namespace veltora
