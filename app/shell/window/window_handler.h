// Shows and hides the main window, pauses its rendering while nobody sees it, and stores its geometry.
#pragma once

#include "base/provider/container.h"

class QQuickWindow;

namespace veltora {

class Desktop;

class WindowHandler : public QObject {
public:
    WindowHandler(Container& container, QQuickWindow& window, Desktop& desktop);

    void showWindow();
    /// Takes it out of the Dock as well.
    void hideWindow();
    void toggleWindowVisibility();
    /// For the exit: hides it for good.
    void closeWindow();

    /// Also calls off a pause that is pending.
    void resumeRendering();
    /// Unless something resumes it in the next five seconds.
    void pauseRenderingSoon();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void pauseRendering();
    void handleState(Qt::WindowState state);
    void storeGeometry(QEvent::Type change);

    Container& m_container;
    QQuickWindow& m_window;
    Desktop& m_desktop;
    bool m_isPaused = false;
    bool m_isMinimized = false;
    bool m_isClosed = false;
};

} // namespace veltora
