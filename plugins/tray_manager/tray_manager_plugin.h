// The host's end of the channel `tray_manager`. It decides nothing: even a click only becomes an event.
#pragma once

#include "tray_manager/tray_icon.h"

namespace veltora {

class TrayManagerPlugin {
public:
    TrayManagerPlugin(ChannelHub& hub, StatusItemFactory makeItem);
    Q_DISABLE_COPY_MOVE(TrayManagerPlugin)

private:
    Task<QVariant> handle(const MethodCall& call);

    QVariant getBounds() const;
    void destroy(const MethodCall& call);
    void setIcon(const MethodCall& call);
    void setIconPosition(const MethodCall& call);
    void setToolTip(const MethodCall& call);
    void setTitle(const MethodCall& call);
    void setContextMenu(const MethodCall& call);
    void popUpContextMenu(const MethodCall& call);

    void makeTrayIcon();

    MethodChannel m_channel;
    StatusItemFactory m_makeItem;
    std::optional<TrayIcon> m_trayIcon;
    std::optional<TrayMenu> m_trayMenu;
    Subscription m_serving;
};

} // namespace veltora
