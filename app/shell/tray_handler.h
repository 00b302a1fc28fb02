// The tray item: what its menu offers, and the speeds beside its icon.
#pragma once

#include "base/async.h"
#include "base/provider/container.h"
#include "platform/tray_channel.h"

namespace veltora {

class WindowHandler;

class TrayHandler : public QObject {
public:
    TrayHandler(Container& container, ChannelHub& channels, WindowHandler& window);

    /// Shows the item, and keeps it in step from now on.
    void trayInit();
    /// For good.
    Task<> destroyTray();

private:
    Task<> buildTrayMenu();
    Task<> updateTrayTitle();
    QList<TrayEntry> menuEntries() const;

    Container& m_container;
    TrayChannel m_channel;
    WindowHandler& m_window;
    std::vector<Subscription> m_subscriptions;
    TurnQueue m_turns;
};

} // namespace veltora
