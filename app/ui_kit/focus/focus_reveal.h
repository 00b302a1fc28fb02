// Scrolls whatever holds the focused control, view by view, until the control is in view.
#pragma once

#include <QQuickItem>

namespace veltora {

/// Leaves alone a control that the pointer focused, which is in view already and must not move under it.
void revealFocus(QQuickItem* focused);

} // namespace veltora
