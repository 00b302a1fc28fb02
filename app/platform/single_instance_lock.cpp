#include "platform/single_instance_lock.h"

#include "base/error.h"
#include "base/files.h"

#include <QFile>
#include <fcntl.h>

#include <cerrno>

namespace veltora {

bool SingleInstanceLock::acquireSingleInstanceLock(const AppPaths& paths) {
    makePrivateDirectory(paths.home);
    const QByteArray path = QFile::encodeName(paths.lockFilePath());
    m_file.emplace(::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));

    struct flock wholeFile{};
    wholeFile.l_type = F_WRLCK;
    wholeFile.l_whence = SEEK_SET;
    if (m_file->isOpen() && ::fcntl(m_file->get(), F_SETLK, &wholeFile) == 0) {
        return true;
    }
    const int reason = errno;
    if (m_file->isOpen() && (reason == EAGAIN || reason == EACCES)) {
        return false;
    }
    throw Error(QString("Cannot lock %1: %2").arg(paths.lockFilePath(), qt_error_string(reason)));
}

} // namespace veltora
