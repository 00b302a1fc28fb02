// The modifier keys of a global hot key.
#pragma once

#include "base/enums.h"

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(KeyboardModifier, alt, capsLock, control, fn, meta, shift)

} // namespace veltora
