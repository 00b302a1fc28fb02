// The tray item's menu, as read from the library's description. A menu is never edited; a new one replaces it.
#pragma once

#include "platform/tray_channel.h"

namespace veltora {

struct TrayMenuItem;
using TrayMenu = QList<TrayMenuItem>;

struct TrayMenuItem {
    qint64 id = 0;
    TrayEntryType type = TrayEntryType::normal;
    QString label;
    QString toolTip;
    bool isEnabled = false;
    Qt::CheckState state = Qt::Unchecked;
    TrayMenu submenu;
};

/// A key that is absent or of another type takes its default. An item without an id or a type is left out.
TrayMenu trayMenuFrom(const QVariant& description);

} // namespace veltora
