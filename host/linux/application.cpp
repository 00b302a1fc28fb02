#include "host/application.h"

#include <QApplication>

namespace veltora {

std::unique_ptr<QGuiApplication> makeApplication(int& argc, char** argv) {
    // Qt would abort for want of a display, and the proxy is of use without one.
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The tray item and its menu are widgets.
    return std::make_unique<QApplication>(argc, argv);
}

Subscription watchReopening(std::function<void()> /*onReopen*/) {
    return {};
}

} // namespace veltora
