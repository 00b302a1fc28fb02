/*
 * Keeps the ToolsState as JSON in a file whose path an environment variable can replace.
 * editToolsState holds an exclusive lock from the read to the write, so simultaneous edits follow
 * one another and none is lost; readToolsState takes no lock.
 */
#include "tools_state.h"

#include "base/files.h"
#include "base/record_json.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <sys/file.h>

namespace veltora::sandbox {
namespace {

QString statePath() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return qEnvironmentVariable(toolsStateVariable, dataHome + "/veltora-sandbox/tools.json");
}

} // namespace

ToolsState readToolsState() {
    return QFile::exists(statePath()) ? fromJson<ToolsState>(parseJson(readFile(statePath()))) : ToolsState();
}

void editToolsState(const std::function<void(ToolsState&)>& edit) {
    makePrivateDirectory(QFileInfo(statePath()).absolutePath());
    // The lock sits on a file of its own and ends when `lock` closes on leaving the function, also
    // by an exception.
    QFile lock(statePath() + ".lock");
    if (!lock.open(QIODevice::WriteOnly) || flock(lock.handle(), LOCK_EX) != 0) {
        throw Error("Cannot lock " + statePath());
    }
    ToolsState state = readToolsState();
    // If `edit` throws, the write below is skipped and the file keeps its content.
    edit(state);
    writeFileCreating(statePath(), jsonBytes(toJson(state)));
}

} // namespace veltora::sandbox
