/*
 * Shows, hides and finally closes the window, stores its place and size, and stops its drawing
 * while nobody can see it. Hiding or minimizing asks for a pause five seconds later; showing,
 * focus or a mouse move calls it off or ends it. During a pause m_isPaused makes the event filter
 * swallow the window's update requests. Once closeWindow has run, showWindow does nothing.
 */
#include "shell/window/window_handler.h"

#include "base/debouncer.h"
#include "base/log.h"
#include "platform/desktop.h"
#include "state/actions/store_action.h"
#include "state/layout.h"
#include "state/services.h"
#include "state/settings.h"

#include <QQuickWindow>

namespace veltora {

WindowHandler::WindowHandler(Container& container, QQuickWindow& window, Desktop& desktop)
    : m_container(container), m_window(window), m_desktop(desktop) {
    if (container.read(versionProvider) > 10) {
        desktop.hideTitleBar(window);
    }
    window.installEventFilter(this);
    connect(&window, &QWindow::windowStateChanged, this, &WindowHandler::handleState);
}

void WindowHandler::showWindow() {
    // A link or a click on the tray can still arrive during the exit and must not bring the window
    // back.
    if (!m_isClosed) {
        resumeRendering();
        m_desktop.setShownInDock(true);
        m_desktop.bringToFront(m_window);
    }
}

void WindowHandler::hideWindow() {
    pauseRenderingSoon();
    m_window.hide();
    m_desktop.setShownInDock(false);
}

void WindowHandler::toggleWindowVisibility() {
    // Qt still counts a minimized window as visible, so without the second test the toggle would
    // hide it instead of bringing it up.
    const bool isVisible = m_window.isVisible() && !m_isMinimized;
    writeLog("window visible check: " + QVariant(isVisible).toString());
    isVisible ? hideWindow() : showWindow();
}

void WindowHandler::closeWindow() {
    m_isClosed = true;
    m_window.hide();
}

void WindowHandler::resumeRendering() {
    m_container.read(throttlerProvider).cancelRenderPause();
    // Update requests were swallowed during the pause, so a new one has to be made or the window
    // would keep its old picture.
    if (std::exchange(m_isPaused, false)) {
        m_window.update();
        writeLog("resume");
    }
}

void WindowHandler::pauseRenderingSoon() {
    // The pause may come due after this object is gone, hence the guarded pointer.
    const auto pause = [alive = QPointer(this)] {
        if (alive) {
            alive->pauseRendering();
        }
    };
    m_container.read(throttlerProvider).throttle(FunctionTag::renderPause, pause, 5s);
}

void WindowHandler::pauseRendering() {
    // A window that can be seen must never stand still.
    if ((!m_window.isVisible() || m_isMinimized) && !std::exchange(m_isPaused, true)) {
        writeLog("pause");
    }
}

bool WindowHandler::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    // Returning true keeps the request from the window, so no frame is drawn.
    case QEvent::UpdateRequest:
        return m_isPaused;
    case QEvent::FocusIn:
        writeLog("focus");
        resumeRendering();
        break;
    case QEvent::Show: // The host shows the window by itself when the application is reopened.
        m_desktop.setShownInDock(true);
        resumeRendering();
        break;
    case QEvent::MouseMove:
        resumeRendering();
        break;
    case QEvent::Resize:
    case QEvent::Move:
        storeGeometry(event->type());
        break;
    default:
        break;
    }
    return false;
}

void WindowHandler::handleState(Qt::WindowState state) {
    // The old value tells a real restore from other changes, such as from normal to maximized,
    // which need no action here.
    const bool wasMinimized = std::exchange(m_isMinimized, state == Qt::WindowMinimized);
    if (m_isMinimized) {
        m_container.read(storeActionProvider).savePreferencesDebounced();
        writeLog("minimize");
        pauseRenderingSoon();
    } else if (wasMinimized) {
        writeLog("restore");
        resumeRendering();
    }
}

// A resize leaves the stored position alone, and a move the stored size. The position includes the
// window's frame; the width and height do not.
void WindowHandler::storeGeometry(QEvent::Type change) {
    m_container.update(windowSettingProvider, [&](WindowProps& stored) {
        if (change == QEvent::Resize) {
            stored.width = m_window.width();
            stored.height = m_window.height();
        } else {
            stored.left = m_window.framePosition().x();
            stored.top = m_window.framePosition().y();
        }
    });
}

} // namespace veltora
