/*
 * Places each tool in the "tools" folder beside the program's executable.
 */
#include "platform/system_tools.h"

#include <QCoreApplication>

namespace veltora {

QString standardToolPath(SystemTool tool) {
    return QCoreApplication::applicationDirPath() + "/tools/" + nameOf(tool);
}

} // namespace veltora
