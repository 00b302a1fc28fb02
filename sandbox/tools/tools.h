// The four tools, as far as the program uses them. Each yields its output, or fails with an `Error`.
#pragma once

#include "base/error.h"
#include "tools_state.h"

namespace veltora::sandbox {

QString runNetworksetup(ToolsState& state, const QStringList& arguments);
QString runRoute(ToolsState& state, const QStringList& arguments);
QString runStat(ToolsState& state, const QStringList& arguments);
QString runOsascript(ToolsState& state, const QStringList& arguments);

inline void requireArguments(bool areValid) {
    if (!areValid) {
        throw Error("The parameters were not valid.");
    }
}

} // namespace veltora::sandbox
