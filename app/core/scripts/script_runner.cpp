/*
 * Runs a user's script in a separate host process and returns the configuration it produces. `run`
 * prepares the input and parses the output in the background, while `runHost` owns the process and
 * ends the wait through one `Completer`. The host reads from standard input and answers on
 * standard output, with its exit code telling a result from an error message.
 */
#include "core/scripts/script_runner.h"

#include "base/async.h"
#include "core/bridge/native_bridge.h"
#include "platform/child_process.h"

#include <QCoreApplication>
#include <boost/json/serialize.hpp>

namespace veltora {
namespace {

QByteArray outputOf(QProcess& process) {
    const QByteArray output = process.readAllStandardOutput();
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        return output;
    }
    // After a normal exit with a non-zero code the output is the error message. After a crash it
    // may be cut short, so it is not shown.
    const bool hasMessage = process.exitStatus() == QProcess::NormalExit && !output.isEmpty();
    throw Error(hasMessage ? QString::fromUtf8(output) : "The script stopped unexpectedly");
}

std::shared_ptr<const json::object> readResult(const QByteArray& output) {
    json::value result = parseJson(output);
    if (!result.is_object()) {
        throw Error("The script's main function must return the configuration");
    }
    return std::make_shared<const json::object>(std::move(result.get_object()));
}

} // namespace

QString standardScriptHostPath() {
    return QCoreApplication::applicationDirPath() + "/veltoraScript";
}

ScriptRunner::ScriptRunner(Clock& clock, QString executablePath)
    : m_clock(clock), m_executablePath(std::move(executablePath)) {}

Task<std::shared_ptr<const json::object>> ScriptRunner::run(QString source,
                                                            std::shared_ptr<const json::object> config) {
    // Moved, so that a large configuration is not left to be freed on the UI thread.
    const QByteArray input = co_await inBackground([source, config = std::move(config)] {
        // Serialized JSON holds no raw line break, so the first line is the configuration and all
        // after it is the script. Without a configuration that line is "{}".
        return QByteArray(QByteArray::fromStdString(config ? json::serialize(*config) : "{}") + '\n' + source.toUtf8());
    });
    const QByteArray output = co_await runHost(input);
    co_return co_await inBackground([output] { return readResult(output); });
}

Task<QByteArray> ScriptRunner::runHost(const QByteArray& input) {
    auto* process = new ChildProcess(this);
    process->setStandardInputFile({});
    // Only standard output is read back, so what the host writes to standard error is dropped.
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setChildProcessModifier(closeDescriptorsOnExec);

    const Completer<QByteArray> output;
    // The kill makes `finished` fire, and that handler deletes the process.
    const auto timer = std::make_shared<Subscription>(m_clock.after(scriptTimeLimit, [process, output] {
        output.fail(Error(QString("The script ran for more than %1 seconds").arg(scriptTimeLimit / 1s)));
        process->kill();
    }));
    connect(process, &QProcess::finished, this, [process, output, timer] {
        // Stops the timer before the process goes, since its callback uses the bare pointer.
        timer->cancel();
        output.completeWith([process] { return outputOf(*process); });
        process->deleteLater();
    });
    connect(process, &QProcess::errorOccurred, this, [process, output](QProcess::ProcessError error) {
        // `QProcess` does not emit `finished` after a failed start, so this case must delete the
        // process itself. The other errors are left to `finished` or the timer.
        if (error == QProcess::FailedToStart) {
            output.fail(Error("The script could not be started: " + process->errorString()));
            process->deleteLater();
        }
    });

    process->start(m_executablePath, {QString::number(QCoreApplication::applicationPid())});
    if (process->isOpen()) {
        process->write(input);
        // Gives the host its end of input, once the bytes written above have gone out.
        process->closeWriteChannel();
    }
    return output.task();
}

} // namespace veltora
