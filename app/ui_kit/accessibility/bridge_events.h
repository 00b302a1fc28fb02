// What the system's assistive technology is told directly, where Qt's own bridge to it passes an event on to nobody.
#pragma once

class QAccessibleInterface;

namespace veltora {

/// Tells the screen reader that the item of `interface` has just been expanded or collapsed. Qt 6.4's bridge to AT-SPI
/// passes on a change of the checked, active and disabled states only, and a reader that keeps what it read would go on
/// saying "collapsed". Elsewhere the system asks for the state as it reads, and Qt's own event is enough.
void tellExpandedChanged(QAccessibleInterface* interface, bool isExpanded);

} // namespace veltora
