// Shows the focus ring on a control that code gives the focus to while the keyboard was used last, such as a closing
// dialog's opener or a form's first field, as Tab would have.
#pragma once

#include <QQuickItem>

namespace veltora {

void markKeyboardFocus(QQuickItem* focused);

} // namespace veltora
