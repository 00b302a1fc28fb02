// The commands that point a shell's proxy variables at the local mixed port.
#pragma once

#include "base/enums.h"

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(ProxyEnvironmentType, bash, fish, nushell, cmd, powershell)

/// The shell's name, as menus show it.
QString labelOf(ProxyEnvironmentType type);

QString buildProxyEnvCommand(int port, ProxyEnvironmentType type);

} // namespace veltora
