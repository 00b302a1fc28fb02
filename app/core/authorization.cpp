#include "core/authorization.h"

#include "base/log.h"

#include <QRegularExpression>

namespace veltora {
namespace {

QString quotedForShell(QString text) {
    return '\'' + text.replace('\'', R"('\'')") + '\'';
}

QString quotedForAppleScript(QString text) {
    return '"' + text.replace('\\', R"(\\)").replace('"', R"(\")") + '"';
}

} // namespace

Task<AuthorizeCode> authorizeCore(SystemTools* tools, QString corePath) {
    static const QRegularExpression rootWithSetUserId(R"(^root:\S+ -..s)");
    const ToolResult status = co_await tools->run(SystemTool::stat, {"-f", "%Su:%Sg %Sp", corePath});
    if (rootWithSetUserId.match(status.output).hasMatch()) {
        co_return AuthorizeCode::none;
    }

    // The whole mode is set, so that nobody but root can write to a file that runs as root.
    const QString command =
        QString("/usr/sbin/chown root:admin %1 && /bin/chmod 4755 %1").arg(quotedForShell(corePath));
    const QString script = "do shell script " + quotedForAppleScript(command) + " with administrator privileges";
    const ToolResult prompt = co_await tools->run(SystemTool::osascript, {"-e", script});
    if (!prompt.succeeded()) {
        writeLog("Core authorization failed: " + prompt.errorOutput.trimmed(), LogLevel::warning);
        co_return AuthorizeCode::error;
    }
    co_return AuthorizeCode::success;
}

} // namespace veltora
