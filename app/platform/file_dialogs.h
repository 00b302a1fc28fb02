// The system's panels in which the user picks a file to open, or where a file is to be saved.
#pragma once

#include "base/task.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace veltora {

enum class FileKind { any, image };

class FileDialogService {
public:
    virtual ~FileDialogService() = default;

    /// The path of the one file that the user chose, starting in `directory`; none when the user cancelled. A failure
    /// of the panel fails with an `Error`.
    virtual Task<std::optional<QString>> openFile(QString directory, FileKind kind) = 0;

    /// Writes `content` where the user chose, starting in `directory` with `proposedName`. False when the user
    /// cancelled; a failure of the panel or of the writing fails with an `Error`.
    virtual Task<bool> saveFile(QString proposedName, QString directory, QByteArray content) = 0;
};

std::unique_ptr<FileDialogService> makeFileDialogService();

} // namespace veltora
