/*
 * Serves the login item's state over a channel and takes in the library's window. A failed change
 * is logged rather than passed on, so the caller gets the same empty reply either way.
 */
#include "host/main_window.h"

#include "base/log.h"
#include "platform/auto_launch.h"

namespace veltora {

MainWindow::MainWindow(ChannelHub& hub, std::shared_ptr<LoginItem> loginItem)
    : m_loginItem(std::move(loginItem)),
      m_serving(hub.hostEnd(AutoLaunchHandler::channelName)
                    .serve(std::bind_front(&MainWindow::handleLaunchAtStartup, this))) {}

void MainWindow::adopt(QWindow& window) {
    // The pointer clears itself when its window is destroyed, so a later one is readied too.
    if (m_window != &window) {
        m_window = &window;
        window.setVisible(false);
        window.create();
    }
}

Task<QVariant> MainWindow::handleLaunchAtStartup(const MethodCall& call) {
    if (call.method == "launchAtStartupIsEnabled") {
        return reply(m_loginItem->isEnabled());
    }
    if (call.method == "launchAtStartupSetEnabled") {
        setLaunchAtStartup(call.argument("setEnabledValue"));
        return reply();
    }
    throw NotImplementedError(call);
}

void MainWindow::setLaunchAtStartup(const QVariant& enabled) {
    try {
        // A value of another type, such as the text "true", is ignored rather than converted.
        if (enabled.typeId() == QMetaType::Bool) {
            m_loginItem->setEnabled(enabled.toBool());
        }
    } catch (const std::exception& error) {
        writeLog("The login item was not changed", error);
    }
}

} // namespace veltora
