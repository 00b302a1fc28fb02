// The kinds of proxy group.
#pragma once

#include "base/enums.h"

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(GroupType, Selector, URLTest, Fallback, LoadBalance, Relay)

/// The name in a configuration: "select", "url-test", ...
QString wireForm(GroupType type);

/// Takes the wire form or the value's name, in any case; fails for anything else.
GroupType parseGroupType(const QString& text);

} // namespace veltora
