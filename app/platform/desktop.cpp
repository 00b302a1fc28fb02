#include "platform/desktop.h"

#include <QDesktopServices>
#include <QOperatingSystemVersion>
#include <QUrl>
#include <QWindow>

namespace veltora {

int Desktop::readMacosMajorVersion() const {
    const QOperatingSystemVersion system = QOperatingSystemVersion::current();
    return system.type() == QOperatingSystemVersion::MacOS ? system.majorVersion() : 0;
}

bool Desktop::openExternally(const QUrl& url) {
    // The opener would take a URL without a scheme for a file or an option.
    return url.isValid() && !url.isRelative() && QDesktopServices::openUrl(url);
}

void Desktop::bringToFront(QWindow& window) {
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.setVisible(true);
    window.raise();
    window.requestActivate();
}

} // namespace veltora
