#include "platform/desktop.h"

#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QWindow>

namespace veltora {

int Desktop::readMacosMajorVersion() const {
    const QOperatingSystemVersion system = QOperatingSystemVersion::current();
    return system.type() == QOperatingSystemVersion::MacOS ? system.majorVersion() : 0;
}

void Desktop::bringToFront(QWindow& window) {
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.setVisible(true);
    if (QGuiApplication::platformName() != "offscreen") { // Which only complains.
        window.raise();
    }
    window.requestActivate();
}

} // namespace veltora
