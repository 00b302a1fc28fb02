// Looks at the core's process from outside.
#pragma once

#include <QDir>
#include <QFile>

namespace veltora::test {

/// As "4711 (veltoraCore) S 4700 ...", with the parent last; empty when there is no such process.
inline QByteArrayList statusOf(const QString& process) {
    QFile file("/proc/" + process + "/stat");
    return file.open(QFile::ReadOnly) ? file.readAll().split(' ') : QByteArrayList();
}

/// 0 when the program runs none.
inline int coreOf(qint64 program) {
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        if (const auto status = statusOf(process);
            status.value(1) == "(veltoraCore)" && status.value(3).toLongLong() == program) {
            return process.toInt();
        }
    }
    return 0;
}

inline bool hasEnded(int process) {
    return statusOf(QString::number(process)).value(2, "Z") == "Z";
}

} // namespace veltora::test
