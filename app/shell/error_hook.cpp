#include "shell/error_hook.h"

#include "base/async.h"
#include "base/log.h"

namespace veltora {
namespace {

QtMessageHandler previousHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtWarningMsg && type != QtCriticalMsg) {
        previousHandler(type, context, message);
        return;
    }
    const QString place = context.file != nullptr ? QString("%1:%2").arg(context.file).arg(context.line) : QString();
    // Later, because a new log entry may change the very view that is complaining.
    postToUiThread([=] { writeLog("exception: " + message + " stack: " + place, LogLevel::warning); });
}

} // namespace

Subscription installErrorHook() {
    previousHandler = qInstallMessageHandler(handleMessage);
    return Subscription([] { qInstallMessageHandler(previousHandler); });
}

} // namespace veltora
