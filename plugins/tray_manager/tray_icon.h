// The tray item's content over time: it redraws the item on every change, and resizes it only when it must.
#pragma once

#include "tray_manager/status_item.h"

namespace veltora {

class TrayIcon {
public:
    explicit TrayIcon(std::unique_ptr<StatusItem> statusItem) : m_statusItem(std::move(statusItem)) {}

    /// A null image hides the icon.
    void setImage(const QImage& image, bool isTemplate, const QString& position);

    /// Anything but "right" puts the icon first.
    void setImagePosition(const QString& position);
    void setTitle(const QString& title);

    StatusItem& statusItem() const { return *m_statusItem; }

private:
    void update();

    std::unique_ptr<StatusItem> m_statusItem;
    TrayFace m_face;
    qreal m_width = 0;
};

} // namespace veltora
