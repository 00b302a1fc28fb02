#include "shell/error_hook.h"

#include "base/async.h"
#include "base/log.h"

namespace veltora {
namespace {

QtMessageHandler previousHandler = nullptr;

/// Our own screens; a warning from any of them is a fault of the program. Everything else that Qt prints comes from the
/// toolkit or from what it shows, such as a page in the web view.
constexpr QLatin1StringView ownFiles("qrc:/qt/qml/Veltora/");

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtWarningMsg && type != QtCriticalMsg) {
        previousHandler(type, context, message);
        return;
    }
    const QString file = QString::fromUtf8(context.file);
    const bool isOwn = file.startsWith(ownFiles);
    const QString line = isOwn ? "exception: " + message + " stack: " + QString("%1:%2").arg(file).arg(context.line)
                               : QString("Qt %1: %2").arg(QString::fromUtf8(context.category), message);
    const LogLevel level = isOwn || type == QtWarningMsg ? LogLevel::warning : LogLevel::error;
    // Later, because a new log entry may change the very view that is complaining.
    postToUiThread([line, level] { writeLog(line, level); });
}

} // namespace

Subscription installErrorHook() {
    previousHandler = qInstallMessageHandler(handleMessage);
    return Subscription([] { qInstallMessageHandler(previousHandler); });
}

} // namespace veltora
