#include "host/app_delegate.h"

#include "host/main_window.h"
#include "platform/desktop.h"
#include "platform/quit_signals.h"
#include "window_ext/window_ext_plugin.h"

#include <QGuiApplication>

namespace veltora {

AppDelegate::AppDelegate(const MainWindow& mainWindow, const WindowExtPlugin& windowExt,
                         std::shared_ptr<Desktop> desktop)
    : m_mainWindow(mainWindow), m_windowExt(windowExt), m_desktop(std::move(desktop)),
      m_quitSignals(watchQuitSignals([this] { m_windowExt.handleShouldTerminate(); })) {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setQuitLockEnabled(false);
    QCoreApplication::instance()->installEventFilter(this);
}

void AppDelegate::applicationShouldHandleReopen() const {
    QWindow* window = m_mainWindow.window();
    if (window && (!window->isVisible() || window->windowStates().testFlag(Qt::WindowMinimized))) {
        m_desktop->bringToFront(*window);
        m_desktop->setShownInDock(true);
    }
}

/// Qt turns the menu's and the Dock's quit command, a logout and a shutdown into this event, and cancels them when it
/// is ignored.
bool AppDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance()) {
        return false;
    }
    event->ignore();
    m_windowExt.handleShouldTerminate();
    return true;
}

} // namespace veltora
