/*
 * Starts a program in the constructor and gathers its standard output, which the waits read again
 * until they find what they want, the program ends or time runs out.
 */
#include "support/platform/watched_process.h"

#include "support/waiting.h"

#include <csignal>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace veltora::test {

WatchedProcess::WatchedProcess(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& environment) {
#ifdef Q_OS_LINUX
    // Runs in the child before the program starts. The kernel then kills it even when the parent
    // dies without running destructors.
    setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
    setProcessEnvironment(environment);
    start(program, arguments);
    if (!waitForStarted()) {
        throw Error("Cannot start " + program);
    }
}

QStringList WatchedProcess::lines() {
    // Reading empties the process's buffer, so earlier output has to be kept here.
    m_output += readAllStandardOutput();
    QStringList all = QString::fromUtf8(m_output).split('\n');
    // What follows the last newline is unfinished or empty: "a\nb" gives just "a".
    all.removeLast();
    return all;
}

bool WatchedProcess::waitForLine(const QString& line) {
    return waitUntil([&] { return lines().contains(line) || state() == NotRunning; }) && lines().contains(line);
}

QString WatchedProcess::waitForFirstLine() {
    if (!waitUntil([&] { return !lines().isEmpty() || state() == NotRunning; }) || lines().isEmpty()) {
        throw Error(program() + " said nothing: " + readAllStandardError());
    }
    return lines().first();
}

int WatchedProcess::waitForExitCode() {
    return waitUntil([&] { return state() == NotRunning; }) && exitStatus() == NormalExit ? exitCode() : -1;
}

} // namespace veltora::test
