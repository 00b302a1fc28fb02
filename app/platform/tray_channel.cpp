#include "platform/tray_channel.h"

#include "base/async.h"
#include "base/files.h"
#include "base/ids.h"

namespace veltora {

TrayChannel::TrayChannel(ChannelHub& hub)
    : m_channel(hub.libraryEnd(channelName)), m_serving(m_channel.serve(std::bind_front(&TrayChannel::handle, this))) {}

Task<> TrayChannel::setIcon(QString path) const {
    co_await m_channel.invoke("setIcon", QVariantMap{{"id", timeRandomId()},
                                                     {"iconPath", path},
                                                     {"isTemplate", true},
                                                     {"iconPosition", "left"},
                                                     {"iconSize", 18},
                                                     {"base64Icon", QString::fromLatin1(readFile(path).toBase64())}});
}

Task<> TrayChannel::setToolTip(QString toolTip) const {
    co_await m_channel.invoke("setToolTip", QVariantMap{{"toolTip", toolTip}});
}

Task<> TrayChannel::setTitle(QString title) const {
    co_await m_channel.invoke("setTitle", QVariantMap{{"title", title}});
}

Task<> TrayChannel::setContextMenu(QList<TrayEntry> entries) {
    // The item shows the earlier menu until it has this one, and a choice from that is on its way meanwhile: it was
    // sent before the item took this menu, so it arrives within the next turn.
    const qint64 firstId = m_nextId;
    const QVariantMap menu = describe(entries);
    const auto actions = m_actions;
    co_await m_channel.invoke("setContextMenu", QVariantMap{{"menu", menu}});
    co_await nextTurn();
    actions->removeIf([firstId](const auto& action) { return action.key() < firstId; });
}

Task<> TrayChannel::popUpContextMenu() const {
    co_await m_channel.invoke("popUpContextMenu", QVariantMap{{"bringAppToFront", true}});
}

Task<> TrayChannel::destroy() const {
    co_await m_channel.invoke("destroy");
}

/// Gives each entry a new id, under which its action is kept.
QVariantMap TrayChannel::describe(const QList<TrayEntry>& entries) {
    QVariantList items;
    for (const TrayEntry& entry : entries) {
        const qint64 id = m_nextId++;
        QVariantMap item{{QStringLiteral("id"), id},
                         {QStringLiteral("type"), nameOf(entry.type)},
                         {QStringLiteral("label"), entry.label},
                         {QStringLiteral("disabled"), entry.disabled || entry.type == TrayEntryType::separator}};
        if (entry.checked) {
            item.insert(QStringLiteral("checked"), *entry.checked);
        }
        if (entry.type == TrayEntryType::submenu) {
            item.insert("submenu", describe(entry.submenu));
        }
        if (entry.onClick) {
            m_actions->insert(id, entry.onClick);
        }
        items.append(item);
    }
    return {{"items", items}};
}

Task<QVariant> TrayChannel::handle(const MethodCall& call) {
    if (const auto event = valueNamed<TrayMouseEvent>(call.method)) {
        m_mouse.notify(*event);
    } else if (call.method != "onTrayMenuItemClick") {
        throw NotImplementedError(call);
    } else if (const auto action = m_actions->value(call.argument("id").toLongLong())) {
        action(); // A copy, since it may well replace the menu.
        m_choices.notify();
    }
    return reply();
}

} // namespace veltora
