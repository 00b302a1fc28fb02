// What assistive technology reads of the kit's items: one factory of interfaces for all of them.
#pragma once

namespace veltora {

/// Lets the kit answer assistive technology for its items: pressables, password inputs, and Qt's own interface of
/// every other item with its mends. Each engine of the kit calls it; the first call counts.
void installKitAccessibility();

} // namespace veltora
