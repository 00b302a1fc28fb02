/*
 * Lets the user choose a file in the system's dialog and reads it in the background.
 */
#include "state/import_file.h"

#include "base/async.h"
#include "base/files.h"
#include "state/services.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace veltora {

Task<std::optional<ImportedFile>> pickImportFile(Container* container, FileKind kind) {
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const std::optional<QString> path = co_await container->read(fileDialogServiceProvider).openFile(downloads, kind);
    if (!path) {
        co_return std::nullopt;
    }
    // The lambda owns a copy of the path, so the reading shares nothing with this coroutine.
    // `/a/b/rules.txt` gets the name `rules.txt`.
    co_return ImportedFile{.name = QFileInfo(*path).fileName(),
                           .bytes = co_await inBackground([path = *path] { return readFile(path); })};
}

} // namespace veltora
