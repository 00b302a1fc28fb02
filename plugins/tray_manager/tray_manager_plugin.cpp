/*
 * Turns method calls from the channel into changes on a `TrayIcon`, and the item's mouse and menu
 * events into messages back. `handle` finds the command in a table and replies true once it has
 * run, whether or not there was an item to act on. Only `setIcon` creates the item; before that,
 * and after `destroy`, a title or tool tip is dropped, while the menu is remembered.
 */
#include "tray_manager/tray_manager_plugin.h"

#include <QBuffer>
#include <QImageReader>

namespace veltora {

namespace {

/// A square of `points`, with pixels enough for any screen. Null for bytes that are no picture.
QImage iconFrom(QByteArray bytes, int points) {
    constexpr int scale = 4;
    constexpr int largest = 256;
    // The limit of 256 points means at most 1024 pixels a side. An icon of 18 points is read at 72
    // pixels, which the ratio of 4 shows as 18 again.
    if (points <= 0 || points > largest) {
        return {};
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setScaledSize(QSize(points, points) * scale);
    QImage image = reader.read();
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

// `m_serving` is declared last, so serving starts only when the other members exist.
TrayManagerPlugin::TrayManagerPlugin(ChannelHub& hub, StatusItemFactory makeItem)
    : m_channel(hub.hostEnd(TrayChannel::channelName)), m_makeItem(std::move(makeItem)),
      m_serving(m_channel.serve(std::bind_front(&TrayManagerPlugin::handle, this))) {}

Task<QVariant> TrayManagerPlugin::handle(const MethodCall& call) {
    static const QHash<QString, void (TrayManagerPlugin::*)(const MethodCall&)> commands{
        {"destroy", &TrayManagerPlugin::destroy},
        {"setIcon", &TrayManagerPlugin::setIcon},
        {"setIconPosition", &TrayManagerPlugin::setIconPosition},
        {"setToolTip", &TrayManagerPlugin::setToolTip},
        {"setTitle", &TrayManagerPlugin::setTitle},
        {"setContextMenu", &TrayManagerPlugin::setContextMenu},
        {"popUpContextMenu", &TrayManagerPlugin::popUpContextMenu}};
    // Kept out of the table because it answers with a value of its own.
    if (call.method == "getBounds") {
        return reply(getBounds());
    }
    // An unknown name yields a null member pointer.
    const auto command = commands.value(call.method);
    if (!command) {
        throw NotImplementedError(call);
    }
    (this->*command)(call);
    return reply(true);
}

QVariant TrayManagerPlugin::getBounds() const {
    const auto bounds = m_trayIcon ? m_trayIcon->statusItem().bounds() : std::nullopt;
    if (!bounds) {
        return {};
    }
    return QVariantMap{
        {"x", bounds->x()}, {"y", bounds->y()}, {"width", bounds->width()}, {"height", bounds->height()}};
}

void TrayManagerPlugin::destroy(const MethodCall& /*call*/) {
    m_trayIcon.reset();
}

void TrayManagerPlugin::setIcon(const MethodCall& call) {
    if (!m_trayIcon) {
        makeTrayIcon();
    }
    if (m_trayIcon) {
        const QByteArray bytes = QByteArray::fromBase64(call.argument("base64Icon").toByteArray());
        m_trayIcon->setImage(iconFrom(bytes, call.argument("iconSize").toInt()), call.argument("isTemplate").toBool(),
                             call.argument("iconPosition").toString());
    }
}

void TrayManagerPlugin::setIconPosition(const MethodCall& call) {
    if (m_trayIcon) {
        m_trayIcon->setImagePosition(call.argument("iconPosition").toString());
    }
}

void TrayManagerPlugin::setToolTip(const MethodCall& call) {
    if (m_trayIcon) {
        m_trayIcon->statusItem().setToolTip(call.argument("toolTip").toString());
    }
}

void TrayManagerPlugin::setTitle(const MethodCall& call) {
    if (m_trayIcon) {
        m_trayIcon->setTitle(call.argument("title").toString());
    }
}

void TrayManagerPlugin::setContextMenu(const MethodCall& call) {
    // Stored even without an item, so that a menu sent before the icon is applied in
    // `makeTrayIcon`, and one sent earlier outlasts `destroy`.
    m_trayMenu = trayMenuFrom(call.argument("menu"));
    if (m_trayIcon) {
        m_trayIcon->statusItem().setMenu(*m_trayMenu);
    }
}

void TrayManagerPlugin::popUpContextMenu(const MethodCall& /*call*/) {
    if (m_trayIcon && m_trayMenu) {
        m_trayIcon->statusItem().popUpMenu();
    }
}

void TrayManagerPlugin::makeTrayIcon() {
    // The callbacks hold copies of the channel and not `this`, so they do not depend on the
    // plugin's lifetime.
    auto item = m_makeItem(
        {.onMouse = [channel = m_channel](TrayMouseEvent event) { channel.send(nameOf(event)); },
         .onMenuItemClick =
             [channel = m_channel](qint64 id) { channel.send("onTrayMenuItemClick", QVariantMap{{"id", id}}); }});
    // `m_trayIcon` then stays empty, and the next `setIcon` tries again.
    if (!item) {
        return;
    }
    if (m_trayMenu) {
        item->setMenu(*m_trayMenu);
    }
    m_trayIcon.emplace(std::move(item));
}

} // namespace veltora
