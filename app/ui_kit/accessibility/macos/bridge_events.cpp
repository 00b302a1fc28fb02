#include "ui_kit/accessibility/bridge_events.h"

namespace veltora {

void tellExpandedChanged(QAccessibleInterface* /*interface*/, bool /*isExpanded*/) {}

} // namespace veltora
