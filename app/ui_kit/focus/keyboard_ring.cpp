#include "ui_kit/focus/keyboard_ring.h"

namespace veltora {

void markKeyboardFocus(QQuickItem* focused) {
    if (focused == nullptr) {
        return;
    }
    // A control draws its ring only for these reasons; focus set by code has another one.
    if (const QVariant reason = focused->property("focusReason");
        reason.isValid() &&
        !QList<int>{Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason, Qt::MouseFocusReason}.contains(
            reason.toInt())) {
        focused->setProperty("focusReason", Qt::TabFocusReason);
    }
}

} // namespace veltora
