// The library's end of the channel `tray_manager`: what the tray item shows, and what the user does with it.
#pragma once

#include "base/enums.h"
#include "platform/method_channel.h"

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(TrayEntryType, normal, checkbox, separator, submenu)

/// The mouse on the item. The names are those of the channel's events.
BOOST_DEFINE_ENUM_CLASS(TrayMouseEvent, onTrayIconMouseDown, onTrayIconMouseUp, onTrayIconRightMouseDown,
                        onTrayIconRightMouseUp)

struct TrayEntry {
    TrayEntryType type = TrayEntryType::normal;
    QString label;
    std::optional<bool> checked;
    bool disabled = false;
    QList<TrayEntry> submenu;
    std::function<void()> onClick;
};

class TrayChannel {
public:
    static constexpr const char* channelName = "tray_manager";

    explicit TrayChannel(ChannelHub& hub);
    Q_DISABLE_COPY_MOVE(TrayChannel)

    /// Makes the item on first use. Only the shape of the picture counts: the system colours it.
    Task<> setIcon(QString path) const;
    Task<> setToolTip(QString toolTip) const;

    /// Up to two short lines beside the icon; an empty text hides them.
    Task<> setTitle(QString title) const;

    /// Replaces the menu. Once it has ended, only these entries' actions run.
    Task<> setContextMenu(QList<TrayEntry> entries);
    Task<> popUpContextMenu() const;
    Task<> destroy() const;

    Subscription onMouseEvent(std::function<void(TrayMouseEvent)> listener) { return m_mouse.add(std::move(listener)); }

    /// Told after the chosen entry's own action has run.
    Subscription onMenuItemClick(std::function<void()> listener) { return m_choices.add(std::move(listener)); }

private:
    QVariantMap describe(const QList<TrayEntry>& entries);
    Task<QVariant> handle(const MethodCall& call);

    MethodChannel m_channel;
    qint64 m_nextId = 1024;
    /// Shared with a replacement of the menu, which drops the earlier entries once the item has the new ones.
    std::shared_ptr<QHash<qint64, std::function<void()>>> m_actions =
        std::make_shared<QHash<qint64, std::function<void()>>>();
    Listeners<TrayMouseEvent> m_mouse;
    Listeners<> m_choices;
    Subscription m_serving;
};

} // namespace veltora
