// A program that a test starts and listens to. It is killed when the test ends, even by a crash.
#pragma once

#include "platform/child_process.h"

namespace veltora::test {

class WatchedProcess : public ChildProcess {
public:
    WatchedProcess(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    /// The whole lines of its standard output so far.
    QStringList lines();

    [[nodiscard]] bool waitForLine(const QString& line);
    QString waitForFirstLine();

    /// Negative when it was killed or never ended.
    int waitForExitCode();

private:
    QByteArray m_output;
};

} // namespace veltora::test
