// The system's side of the tray item. It is in the menu bar or the tray for as long as it lives.
#pragma once

#include "tray_manager/tray_face.h"
#include "tray_manager/tray_menu.h"

namespace veltora {

struct StatusItemEvents {
    std::function<void(TrayMouseEvent)> onMouse;
    /// Takes the id of the chosen item itself, however deep it lies.
    std::function<void(qint64)> onMenuItemClick;
};

class StatusItem {
public:
    virtual ~StatusItem() = default;

    /// Moves the item's neighbours, so it is called only when the width has changed.
    virtual void resize(qreal width) = 0;
    virtual void draw(const TrayFace& face) = 0;
    virtual void setToolTip(const QString& toolTip) = 0;

    /// A menu that is open stays as it is until it closes.
    virtual void setMenu(const TrayMenu& menu) = 0;
    virtual void popUpMenu() = 0;

    /// Measured from the top left of the screen; none while the item is not on it.
    virtual std::optional<QRectF> bounds() const = 0;
};

/// Gives null where there can be no tray item.
using StatusItemFactory = std::function<std::unique_ptr<StatusItem>(StatusItemEvents)>;

std::unique_ptr<StatusItem> makeStatusItem(StatusItemEvents events);

/// For a system that measures upwards from the bottom of the screen.
inline QRectF measuredFromTop(const QRectF& frame, qreal screenHeight) {
    return {frame.x(), screenHeight - frame.y() - frame.height(), frame.width(), frame.height()};
}

} // namespace veltora
