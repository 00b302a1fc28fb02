// Every folder of the temporary folder in which the program may put its sockets, taken by a link, as another account
// could have taken them.
#pragma once

#include "l10n/messages.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace veltora::test {

/// Links each candidate below `temporary` to it, and gives what the program is to say of each; empty when a link
/// could not be made.
inline QStringList takeEverySocketFolder(const QString& temporary) {
    QStringList refusals;
    for (int index = 0; index < 16; ++index) {
        const QString path = QDir(temporary).filePath("veltora-" + QString::number(::geteuid())) +
                             (index == 0 ? QString() : '-' + QString::number(index));
        if (!QFile::link(temporary, path)) {
            return {};
        }
        refusals << messages::socketFolderNotAFolder(path);
    }
    return refusals;
}

} // namespace veltora::test
