// The file that the user picks to import something from.
#pragma once

#include "base/provider/container.h"
#include "platform/file_dialogs.h"

namespace veltora {

struct ImportedFile {
    /// Without its directory.
    QString name;
    QByteArray bytes;
};

/// Opens the system's panel in the downloads directory and reads the chosen file; none when the user cancels.
Task<std::optional<ImportedFile>> pickImportFile(Container* container, FileKind kind = FileKind::any);

} // namespace veltora
