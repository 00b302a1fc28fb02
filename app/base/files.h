// Reading and writing whole files. These calls block: anything large belongs in `inBackground`.
#pragma once

#include <QByteArray>
#include <QString>

namespace veltora {

/// Fails with an `Error` that names the file and the reason.
QByteArray readFile(const QString& path);

/// Replaces the file in one step, so that a crash or a full disk leaves the old content or the new. The file and the
/// directories made for it are private to the user, since most of ours hold credentials.
void writeFileCreating(const QString& path, const QByteArray& bytes);

/// Makes the directory and its missing parents, private to the user.
void makePrivateDirectory(const QString& path);

enum class Recursive : bool { no, yes };

/// A missing file is no error. A link is removed, never followed.
void deleteFileIfExists(const QString& path, Recursive recursive = Recursive::no);

} // namespace veltora
