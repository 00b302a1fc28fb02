// The host's care of the one window, whose content and visibility are the library's. Serves `launch_at_startup`.
#pragma once

#include "host/login_item.h"
#include "platform/method_channel.h"

#include <QWindow>

namespace veltora {

class MainWindow {
public:
    MainWindow(ChannelHub& hub, std::shared_ptr<LoginItem> loginItem);
    Q_DISABLE_COPY_MOVE(MainWindow)

    /// The first time for a window, readies it for the screen but leaves it hidden. Later it does nothing.
    void adopt(QWindow& window);

    /// Null before the library has named one, and after its end.
    QWindow* window() const { return m_window; }

private:
    Task<QVariant> handleLaunchAtStartup(const MethodCall& call);
    void setLaunchAtStartup(const QVariant& enabled);

    std::shared_ptr<LoginItem> m_loginItem;
    QPointer<QWindow> m_window;
    Subscription m_serving;
};

} // namespace veltora
