#include "platform/process_memory.h"

#include <QFile>
#include <unistd.h>

namespace veltora {

qint64 residentMemoryBytes() {
    // The second field is the resident set, in pages.
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace veltora
