#include "dashboard/logs/log_export.h"

#include "base/async.h"
#include "l10n/messages.h"
#include "platform/file_dialogs.h"
#include "state/logs.h"
#include "state/services.h"
#include "state/user_interface.h"

#include <QStandardPaths>

namespace veltora {

QString joinLogLines(const QList<Log>& logs) {
    return mapped(logs,
                  [](const Log& log) {
                      return QString("Log(logLevel: LogLevel.%1, payload: %2, dateTime: %3)")
                          .arg(nameOf(log.logLevel), log.payload, log.dateTime);
                  })
        .join('\n');
}

QString logExportFileName(const QDate& today) {
    return "veltora_" + today.toString("yyyy-MM-dd") + ".log";
}

Task<bool> exportLogsToFile(Container* container) {
    const QList<Log> logs = container->read(logsProvider).items();
    const QByteArray content = co_await inBackground([logs] { return joinLogLines(logs).toUtf8(); });
    const QString name = logExportFileName(container->read(clockProvider).now().date());
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const bool isSaved = co_await container->read(fileDialogServiceProvider).saveFile(name, downloads, content);
    if (isSaved) {
        co_await container->read(userInterfaceProvider)
            .showConfirmDialog({.text = messages::exportSuccess(), .title = messages::tip(), .offersCancel = false});
    }
    co_return isSaved;
}

} // namespace veltora
