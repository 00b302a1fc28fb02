// What the system tells of a process, for tests that bound what a process holds.
#pragma once

#include <QFile>

#include <utility>

namespace veltora::test {

/// What the process holds now and the most that it has held, in KiB; zeros when the system does not tell.
inline std::pair<qint64, qint64> memoryOf(qint64 process) {
    QFile status(QString("/proc/%1/status").arg(process));
    std::pair<qint64, qint64> memory;
    if (status.open(QFile::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            const qint64 value = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
            if (line.startsWith("VmRSS:")) {
                memory.first = value;
            } else if (line.startsWith("VmHWM:")) {
                memory.second = value;
            }
        }
    }
    return memory;
}

} // namespace veltora::test
