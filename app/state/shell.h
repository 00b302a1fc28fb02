// The little that screens need of the desktop shell, which plugs itself in.
#pragma once

#include "base/provider/container.h"

namespace veltora {

class Shell {
public:
    virtual ~Shell() = default;

    /// Undoes what the program has changed on the system, and ends the process.
    virtual Task<> exitApp() = 0;

    /// Exits when it may and the user does not want the program to stay in the tray. Otherwise hides the window.
    virtual Task<> onWindowCloseRequest(bool mayExit) = 0;

    /// Empties `localIpProvider`, and fills it again a moment later.
    virtual Task<> refreshLocalIp() = 0;
};

/// Set for as long as there is a main window.
extern const State<Shell*> shellProvider;

} // namespace veltora
