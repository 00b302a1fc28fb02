#include "platform/linux/desktop_entry.h"

#include <QRegularExpression>

namespace veltora {

QString execLineOf(const QString& executable) {
    static const QRegularExpression specialInQuotes(R"((["`$\\]))");
    // Escaped twice: as a quoted argument, and then as a value of the file.
    QString path = executable;
    path.replace(specialInQuotes, R"(\\1)").replace('%', "%%");
    path.replace('\\', R"(\\)").replace('\n', R"(\n)").replace('\r', R"(\r)");

    // Some launchers do not understand quotes, so a plain path gets none.
    static const QRegularExpression plain(R"(\A[\w/.+-]+\z)");
    return "Exec=" + (plain.match(path).hasMatch() ? path : '"' + path + '"');
}

QByteArray desktopEntryWith(const QStringList& lines) {
    return ("[Desktop Entry]\nType=Application\nName=Veltora\n" + lines.join('\n') + '\n').toUtf8();
}

} // namespace veltora
