/*
 * Reads, replaces and deletes files and makes directories, and turns each failure into an `Error`
 * through `fail`. `writeFileCreating` first has `makePrivateDirectory` build the path, then writes
 * through a `QSaveFile`, whose temporary file takes the target's place at `commit`.
 */
#include "base/files.h"

#include "base/error.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>

namespace veltora {
namespace {

[[noreturn]] void fail(const char* verb, const QString& path, const QString& reason) {
    // This form of `arg` fills its markers in one pass, so a path that itself contains "%3" is
    // kept as it is.
    throw Error(QString("Cannot %1 %2: %3").arg(verb, path, reason));
}

} // namespace

QByteArray readFile(const QString& path) {
    QFile file(path);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Empty bytes alone prove nothing, since an empty file reads the same way; the file's error
    // state tells the two apart, for a failed open as for a failed read.
    if (file.error() != QFile::NoError) {
        fail("read", path, file.errorString());
    }
    return bytes;
}

void writeFileCreating(const QString& path, const QByteArray& bytes) {
    makePrivateDirectory(QFileInfo(path).absolutePath());
    // If a step below fails, the chain stops before `commit`, and the destructor discards the
    // temporary file.
    QSaveFile file(path);
    // The explicit flush matters: `commit` alone does not notice that the buffered tail could not be written.
    const bool isWritten = file.open(QIODevice::WriteOnly) &&
                           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                           file.write(bytes) == bytes.size() && file.flush() && file.commit();
    if (!isWritten) {
        // Qt has no words for a flush that failed, but the system has.
        const QString systemReason = qt_error_string();
        fail("write", path, file.error() == QFile::WriteError ? systemReason : file.errorString());
    }
}

void makePrivateDirectory(const QString& path) {
    const QFileInfo directory(QDir::cleanPath(path));
    if (directory.isDir()) {
        return;
    }
    // Parents come first, and the recursion ends at the first directory that exists: with only /a
    // there, /a/b/c makes /a/b and then itself.
    makePrivateDirectory(directory.absolutePath());
    if (!QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        const QString reason = qt_error_string();
        // Another thread may have been quicker.
        if (!QFileInfo(path).isDir()) {
            fail("create", path, reason);
        }
    }
}

void deleteFileIfExists(const QString& path, Recursive recursive) {
    const std::filesystem::path target = QFile::encodeName(path).toStdString();
    std::error_code failure;
    if (recursive == Recursive::yes) {
        std::filesystem::remove_all(target, failure);
    } else {
        std::filesystem::remove(target, failure);
    }
    // A missing target sets no error code: both calls report it through their return value, which
    // is not looked at here.
    if (failure) {
        fail("delete", path, QString::fromStdString(failure.message()));
    }
}

} // namespace veltora
