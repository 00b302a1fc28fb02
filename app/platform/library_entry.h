// All that the host program and the application library know of each other, besides the method channels.
#pragma once

#include "platform/method_channel.h"

class QWindow;

namespace veltora {

/// What the host hands to the library. It all outlives the library.
struct HostContext {
    ChannelHub& channels;

    /// The command line without the program's name.
    QStringList arguments;

    /// Names the main window, which stays the library's. The host leaves it hidden until the library shows it, and
    /// brings it back when the user reopens the application.
    std::function<void(QWindow&)> adoptWindow;
};

/// Called once, when the application object exists and the channels are served, as the event loop's first step. The
/// host keeps the result until the library ends the loop with `QCoreApplication::exit`; `quit` only asks to.
using LibraryEntry = std::function<std::unique_ptr<QObject>(HostContext)>;

/// The entry of the library `App`.
std::unique_ptr<QObject> startApplicationLibrary(const HostContext& host);

} // namespace veltora
