/*
 * Keeps one `TrayFace` current and hands it to the status item, any new width first.
 */
#include "tray_manager/tray_icon.h"

namespace veltora {

void TrayIcon::setImage(const QImage& image, bool isTemplate, const QString& position) {
    m_face.image = image;
    m_face.isTemplate = isTemplate;
    setImagePosition(position);
}

void TrayIcon::setImagePosition(const QString& position) {
    m_face.isImageRight = position == "right";
    update();
}

void TrayIcon::setTitle(const QString& title) {
    if (std::exchange(m_face.title, title) != title) {
        update();
    }
}

void TrayIcon::update() {
    // `m_width` starts at 0 and a face is at least 16 wide, so the first update resizes.
    if (std::exchange(m_width, m_face.width()) != m_face.width()) {
        m_statusItem->resize(m_width);
    }
    m_statusItem->draw(m_face);
}

} // namespace veltora
