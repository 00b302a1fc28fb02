// The services of the operating system that a test has to replace, gathered so that they are handed on as one.
#pragma once

#include "platform/desktop.h"
#include "platform/file_dialogs.h"
#include "platform/hot_keys.h"
#include "platform/network_monitor.h"
#include "platform/system_appearance.h"

namespace veltora {

struct Platform {
    std::shared_ptr<Desktop> desktop;
    std::shared_ptr<HotKeys> hotKeys;
    std::shared_ptr<NetworkMonitor> network;
    std::shared_ptr<SystemAppearance> appearance;
    std::shared_ptr<FileDialogService> fileDialogs;

    /// The real ones. Making them changes nothing on the system.
    static Platform native() {
        return {.desktop = makeDesktop(),
                .hotKeys = makeHotKeys(),
                .network = makeNetworkMonitor(),
                .appearance = makeSystemAppearance(),
                .fileDialogs = makeFileDialogService()};
    }
};

} // namespace veltora
