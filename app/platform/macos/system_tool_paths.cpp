#include "platform/system_tools.h"

namespace veltora {

QString standardToolPath(SystemTool tool) {
    switch (tool) {
    case SystemTool::networksetup:
        return "/usr/sbin/networksetup";
    case SystemTool::route:
        return "/sbin/route";
    case SystemTool::stat:
        return "/usr/bin/stat";
    case SystemTool::osascript:
        return "/usr/bin/osascript";
    }
    Q_UNREACHABLE();
}

} // namespace veltora
