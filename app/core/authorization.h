// TUN needs a core that runs as root: its executable is handed to root and gets the set-user-id bit.
#pragma once

#include "platform/system_tools.h"

namespace veltora {

/// `none`: there was nothing to do.
BOOST_DEFINE_ENUM_CLASS(AuthorizeCode, none, success, error)

/// Shows the system's administrator prompt, unless the core is authorised already. A running core must be restarted.
Task<AuthorizeCode> authorizeCore(SystemTools* tools, QString corePath);

} // namespace veltora
