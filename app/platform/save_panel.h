// The system's panel in which the user picks where a file is to be saved.
#pragma once

#include "base/task.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace veltora {

class SavePanel {
public:
    virtual ~SavePanel() = default;

    /// Writes `content` where the user chose, starting in `directory` with `proposedName`. False when the user
    /// cancelled; a failure of the panel or of the writing fails with an `Error`.
    virtual Task<bool> saveFile(QString proposedName, QString directory, QByteArray content) = 0;
};

std::unique_ptr<SavePanel> makeSavePanel();

} // namespace veltora
