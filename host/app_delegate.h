// Answers what the system asks of the application. Whether to quit is never decided here, but by the library.
#pragma once

#include "base/subscription.h"

#include <QObject>

namespace veltora {

class Desktop;
class MainWindow;
class WindowExtPlugin;

class AppDelegate : public QObject {
public:
    AppDelegate(const MainWindow& mainWindow, const WindowExtPlugin& windowExt, std::shared_ptr<Desktop> desktop);

    /// A click on the Dock icon, or opening the application again: brings a hidden or minimised window back.
    void applicationShouldHandleReopen() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    const MainWindow& m_mainWindow;
    const WindowExtPlugin& m_windowExt;
    std::shared_ptr<Desktop> m_desktop;
    Subscription m_quitSignals;
};

} // namespace veltora
